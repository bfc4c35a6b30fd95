#pragma once

#include <cstddef>
#include <vector>

namespace audio {

// A grid of evenly spaced beats laid over the pulses: its period and the place of its first
// beat, in pulse frames, and how much onset strength it catches.
struct BeatGrid {
  double period = 0;
  double phase = 0;  // in [0, period)
  // How far the beats stand above the mean onset strength, in standard errors of the mean: noise
  // gives a few, a beat many.
  double strength = 0;
};

// The onset strength with its slow swell taken away, so that only its peaks are left: what the
// beat grids and the autocorrelation look at.
class Pulses {
 public:
  explicit Pulses(const std::vector<float>& onset_strength);

  bool HasOnsets() const { return deviation_ > 0; }
  const std::vector<float>& Values() const { return values_; }

  // How well beats every `period` frames line up with the pulses, taken a few seconds at a time so
  // that a tempo that wavers a little still counts: the mean, over those stretches, of what the
  // best-placed grid catches above the mean, in standard deviations of the pulses.
  double GridStrength(double period) const;

  // The grid within 2 % of `period` that catches the most over the whole stream, found over a
  // stretch in the middle first and then over stretches four times as long, each time more
  // finely, as a longer stretch tells the period more exactly.
  BeatGrid RefineGrid(double period) const;

 private:
  // The best placed grid of `period` over the frames [first, last): its phase from frame 0 and
  // the mean of the pulses it meets.
  std::pair<double, double> BestPhase(double period, size_t first, size_t last, double phase_step) const;
  double At(double frame) const;

  std::vector<float> values_;
  double mean_ = 0;
  double deviation_ = 0;
};

}  // namespace audio
