#pragma once

#include <cstddef>
#include <vector>

#include "audio/Fft.h"

namespace audio {

// The onset strength of a stream of mono samples: how much louder its spectrum grows from one
// short frame to the next, summed over bands a third of an octave wide (log-magnitude spectral
// flux, half-wave rectified). Notes and drum hits start where it peaks, whether or not the
// loudness as a whole changes. Keeps at most kMostFrames values, so memory stays flat for any
// length.
class OnsetStrength {
 public:
  explicit OnsetStrength(int rate);

  void Feed(const float* samples, size_t count);

  // One value a hop; value i stands for the instant i hops after the start. The stream is heard
  // as a loop plays it, its end leading into its start: a loop cut on the beat has its first
  // onset as strong as its others, where a silence before it would make it the strongest.
  std::vector<float> Values() const;
  // Values a second.
  double FrameRate() const { return double(rate_) / double(hop_); }
  // Samples fed so far.
  size_t SamplesFed() const { return fed_; }

  // Twenty minutes at the rate files are decoded at.
  static constexpr size_t kMostFrames = 20 * 60 * 90;

 private:
  // The level of each band of the frame of fft_.size() samples, from the spectrum.
  std::vector<float> Levels(const float* frame) const;
  static float Flux(const std::vector<float>& before, const std::vector<float>& after);
  // Samples from a frame's start to the instant its value stands for: a frame centred a hop
  // before an onset already holds it in the louder half of its window, and shows it most.
  size_t Lead() const { return fft_.size() / 2 + hop_; }
  // The first frames, which start before the stream.
  size_t WrappedFrames() const { return (Lead() + hop_ - 1) / hop_; }

  int rate_;
  size_t hop_;
  mutable RealFft fft_;
  std::vector<float> window_;
  // For each band, its first bin and one past its last.
  std::vector<std::pair<size_t, size_t>> bands_;
  // The stream's first samples and its latest ones, for the frames that reach round its ends.
  std::vector<float> head_;
  std::vector<float> recent_;
  size_t recent_start_ = 0;  // the place in the stream of recent_'s first sample
  size_t next_frame_ = 0;
  std::vector<float> first_levels_;
  std::vector<float> last_levels_;
  std::vector<float> values_;
  size_t fed_ = 0;
};

}  // namespace audio
