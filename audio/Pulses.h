#pragma once

#include <cstddef>
#include <vector>

namespace audio {

// A grid of evenly spaced beats laid over the pulses: its period and the place of its first
// beat, in pulse frames, and how much onset strength it catches.
struct BeatGrid {
  double period = 0;
  double phase = 0;  // in [0, period)
  // How far the beats stand above the mean onset strength, in standard errors of the mean.
  double strength = 0;
};

// The onset strength with its slow swell taken away, so that only its peaks are left: what the
// beat grids and the autocorrelation look at.
class Pulses {
 public:
  explicit Pulses(const std::vector<float>& onset_strength);

  bool HasOnsets() const { return pulses_.deviation > 0; }
  const std::vector<float>& Values() const { return pulses_.values; }

  // How well beats every `period` frames line up with the pulses, taken a few seconds at a time so
  // that a tempo that wavers a little still counts: the mean, over those stretches, of how far
  // what the best-placed grid catches stands above the mean pulse, in standard errors (a grid
  // of twice the beats has its mean known √2 times as well).
  double GridStrength(double period) const;

  // The grid within 2 % of `period` that catches the most over the whole stream, found over a
  // stretch in the middle first and then over stretches four times as long, each time more
  // finely, as a longer stretch tells the period more exactly.
  BeatGrid RefineGrid(double period) const;

  // How strong the hits halfway between the grid's beats are beside those on its beats: near 1
  // when the grid counts every other beat of an even pulse, small for eighths between beats.
  double HalfwayShare(const BeatGrid& grid) const;

  // The strength the best grid of a period with no simple ratio to `period` reaches by chance,
  // the median of a few: a beat stands well above it, noise does not.
  double ChanceStrength(double period) const;

 private:
  // The best placed grid of `period` over the frames [first, last): its phase from frame 0 and
  // the mean of the pulses it meets.
  struct Series {
    std::vector<float> values;
    double mean = 0;
    double deviation = 0;
    void Measure();
    double At(double frame) const;
  };
  static double MeanAt(const Series& series, double phase, double period, size_t first, size_t last);
  static std::pair<double, double> BestPhase(const Series& series, double period, size_t first, size_t last,
                                             double phase_step);

  Series pulses_;
};

}  // namespace audio
