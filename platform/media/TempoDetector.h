#pragma once

#include <cstddef>
#include <memory>

namespace soundtouch {
class BPMDetect;
}

namespace platform {

// The beat tempo of a stream of mono samples, found by the library's autocorrelation of its
// loudness. Memory stays the same however long the stream.
class TempoDetector {
 public:
  explicit TempoDetector(int rate);
  ~TempoDetector();
  TempoDetector(const TempoDetector&) = delete;
  TempoDetector& operator=(const TempoDetector&) = delete;

  void Feed(const float* samples, size_t count);
  // Beats per minute, or 0 when the stream shows no beat.
  float Tempo();

 private:
  std::unique_ptr<soundtouch::BPMDetect> detector_;
};

}  // namespace platform
