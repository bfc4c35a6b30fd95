#include "audio/Pulses.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace audio {
namespace {

// Frames in the mean that is taken away: about a second at the detector's frame rate.
constexpr size_t kSwellFrames = 86;
// The stretch GridStrength looks at once, in frames: about six seconds.
constexpr size_t kStretchFrames = 512;

}  // namespace

void Pulses::Series::Measure() {
  if (values.empty()) return;
  mean = std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
  double squares = 0;
  for (float value : values) squares += (value - mean) * (value - mean);
  deviation = std::sqrt(squares / double(values.size()));
}

double Pulses::Series::At(double frame) const {
  if (frame < 0) return 0;
  size_t whole = size_t(frame);
  if (whole + 1 >= values.size()) return whole < values.size() ? values[whole] : 0;
  double part = frame - double(whole);
  return values[whole] * (1 - part) + values[whole + 1] * part;
}

Pulses::Pulses(const std::vector<float>& onset_strength) {
  const size_t count = onset_strength.size();
  // Each frame with its two neighbours: an onset's flux is shared by the frames around it as it
  // falls between them, and their sum is the same wherever it falls.
  std::vector<double> smooth(count);
  for (size_t i = 0; i < count; ++i) {
    double before = i > 0 ? onset_strength[i - 1] : 0;
    double after = i + 1 < count ? onset_strength[i + 1] : 0;
    smooth[i] = (before + onset_strength[i] + after) / 3;
  }
  std::vector<double> sums(count + 1, 0.0);
  for (size_t i = 0; i < count; ++i) sums[i + 1] = sums[i] + smooth[i];
  pulses_.values.resize(count);
  for (size_t i = 0; i < count; ++i) {
    size_t first = i > kSwellFrames / 2 ? i - kSwellFrames / 2 : 0;
    size_t last = std::min(count, i + kSwellFrames / 2 + 1);
    double swell = (sums[last] - sums[first]) / double(last - first);
    pulses_.values[i] = float(std::max(0.0, smooth[i] - swell));
  }
  pulses_.Measure();
  // Below this the stream is silent, a steady tone or only rounding noise: an onset's pulses
  // reach tens.
  if (pulses_.mean < 0.05) pulses_.deviation = 0;
}

double Pulses::MeanAt(const Series& series, double phase, double period, size_t first, size_t last) {
  double sum = 0;
  size_t beats = 0;
  for (double frame = double(first) + phase; frame < double(last); frame += period, ++beats) sum += series.At(frame);
  return beats > 0 ? sum / double(beats) : 0;
}

std::pair<double, double> Pulses::BestPhase(const Series& series, double period, size_t first, size_t last,
                                            double phase_step) {
  double best_phase = 0;
  double best_mean = -1;
  for (double phase = 0; phase < period; phase += phase_step) {
    double mean = MeanAt(series, phase, period, first, last);
    if (mean > best_mean) {
      best_mean = mean;
      best_phase = double(first) + phase;
    }
  }
  return {std::fmod(best_phase, period), best_mean};
}

double Pulses::GridStrength(double period) const {
  if (!HasOnsets() || period <= 0) return 0;
  const size_t count = pulses_.values.size();
  const size_t stretch = std::max(kStretchFrames, size_t(4 * period));
  double total = 0;
  size_t stretches = 0;
  for (size_t first = 0; first < count; first += stretch) {
    size_t last = std::min(count, first + stretch);
    // A last piece too short for two beats says little.
    if (stretches > 0 && double(last - first) < 2 * period) break;
    const double beats = double(last - first) / period;
    total +=
        (BestPhase(pulses_, period, first, last, 0.5).second - pulses_.mean) / pulses_.deviation * std::sqrt(beats);
    ++stretches;
  }
  return stretches > 0 ? total / double(stretches) : 0;
}

BeatGrid Pulses::RefineGrid(double period) const {
  BeatGrid grid;
  grid.period = period;
  if (!HasOnsets() || period <= 0) return grid;
  const size_t count = pulses_.values.size();
  size_t span = std::min(count, std::max(size_t(1720), size_t(4 * period)));
  double width = 0.02;
  double step = 0.0002;
  double phase_step = 0.5;
  double best_mean = 0;
  size_t first = 0;
  size_t last = count;
  for (;;) {
    first = (count - span) / 2;
    last = first + span;
    const double centre = grid.period;
    for (double change = -width; change <= width + step / 2; change += step) {
      double tried = centre * (1 + change);
      auto [phase, mean] = BestPhase(pulses_, tried, first, last, phase_step);
      if (mean > best_mean || change == -width) {
        best_mean = mean;
        grid.period = tried;
        grid.phase = phase;
      }
    }
    if (span == count) break;
    span = std::min(count, span * 4);
    width = 3 * step;
    step /= 4;
    phase_step = 0.25;
  }
  const double beats = std::max(1.0, double(last - first) / grid.period);
  grid.strength = (best_mean - pulses_.mean) / pulses_.deviation * std::sqrt(beats);
  return grid;
}

double Pulses::HalfwayShare(const BeatGrid& grid) const {
  const size_t count = pulses_.values.size();
  double on_beats = MeanAt(pulses_, grid.phase, grid.period, 0, count) - pulses_.mean;
  double halfway =
      MeanAt(pulses_, std::fmod(grid.phase + grid.period / 2, grid.period), grid.period, 0, count) - pulses_.mean;
  return on_beats > 0 ? std::max(0.0, halfway) / on_beats : 0;
}

double Pulses::ChanceStrength(double period) const {
  // Ratios far from the halves, thirds and quarters a beat may be heard at.
  constexpr double kUnrelated[] = {0.63, 0.78, 1.13, 1.41};
  std::vector<double> strengths;
  for (double ratio : kUnrelated) strengths.push_back(RefineGrid(period * ratio).strength);
  std::sort(strengths.begin(), strengths.end());
  return 0.5 * (strengths[1] + strengths[2]);
}

}  // namespace audio
