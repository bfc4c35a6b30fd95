#pragma once

#include <cstddef>
#include <vector>

#include "audio/Fft.h"

namespace audio {

// The onset strength of a stream of mono samples: how much louder its spectrum grows from one
// short frame to the next, summed over bands a few semitones wide (log-magnitude spectral flux,
// half-wave rectified). Notes and drum hits start where it peaks, whether or not the loudness
// as a whole changes. Keeps at most kMostFrames values, so memory stays flat for any length.
class OnsetStrength {
 public:
  explicit OnsetStrength(int rate);

  void Feed(const float* samples, size_t count);

  // One value a hop; value i stands for the instant i hops after the start.
  const std::vector<float>& Values() const { return values_; }
  // Values a second.
  double FrameRate() const { return double(rate_) / double(hop_); }
  // Samples fed so far.
  size_t SamplesFed() const { return fed_; }

  // Twenty minutes at the rate files are decoded at.
  static constexpr size_t kMostFrames = 20 * 60 * 90;

 private:
  void AddFrame();

  int rate_;
  size_t hop_;
  RealFft fft_;
  std::vector<float> window_;
  // For each band, its first bin and one past its last.
  std::vector<std::pair<size_t, size_t>> bands_;
  std::vector<float> pending_;
  std::vector<float> frame_;
  std::vector<float> last_bands_;
  std::vector<float> bands_now_;
  std::vector<float> values_;
  size_t fed_ = 0;
};

}  // namespace audio
