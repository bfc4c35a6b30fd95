#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace soundtouch {
class BPMDetect;
}

namespace platform {

// The beat tempo of a stream of mono samples, found by the library's autocorrelation of its
// loudness. The library looks for tempos of 45 to 190 BPM only; a second detector is told the
// samples come twice as fast, so that it sees every tempo halved and covers 90 to 380 BPM; the
// first one's reading is the finer, the second one's the one to go by where they disagree. A
// stream of less than kShortest seconds, such as a loop of a bar or two, is too short for
// either: it is held and fed again and again, as a loop plays, until it lasts that long. Memory
// otherwise stays the same however long the stream.
class TempoDetector {
 public:
  explicit TempoDetector(int rate);
  ~TempoDetector();
  TempoDetector(const TempoDetector&) = delete;
  TempoDetector& operator=(const TempoDetector&) = delete;

  void Feed(const float* samples, size_t count);
  // Beats per minute, or 0 when the stream shows no beat.
  float Tempo();

  static constexpr double kShortest = 20;

 private:
  void FeedDetectors(const float* samples, size_t count);

  int rate_;
  std::unique_ptr<soundtouch::BPMDetect> detector_;
  std::unique_ptr<soundtouch::BPMDetect> fast_detector_;
  // The start of the stream while it is shorter than kShortest seconds.
  std::vector<float> start_;
  size_t fed_ = 0;
};

}  // namespace platform
