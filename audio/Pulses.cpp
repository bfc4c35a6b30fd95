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

Pulses::Pulses(const std::vector<float>& onset_strength) {
  const size_t count = onset_strength.size();
  // A three-tap smoothing, so that a peak that falls between two frames still meets a grid.
  std::vector<double> smooth(count);
  for (size_t i = 0; i < count; ++i) {
    double before = onset_strength[i > 0 ? i - 1 : i];
    double after = onset_strength[i + 1 < count ? i + 1 : i];
    smooth[i] = 0.25 * before + 0.5 * onset_strength[i] + 0.25 * after;
  }
  std::vector<double> sums(count + 1, 0.0);
  for (size_t i = 0; i < count; ++i) sums[i + 1] = sums[i] + smooth[i];
  values_.resize(count);
  for (size_t i = 0; i < count; ++i) {
    size_t first = i > kSwellFrames / 2 ? i - kSwellFrames / 2 : 0;
    size_t last = std::min(count, i + kSwellFrames / 2 + 1);
    double swell = (sums[last] - sums[first]) / double(last - first);
    values_[i] = float(std::max(0.0, smooth[i] - swell));
  }
  if (count == 0) return;
  mean_ = std::accumulate(values_.begin(), values_.end(), 0.0) / double(count);
  double squares = 0;
  for (float value : values_) squares += (value - mean_) * (value - mean_);
  deviation_ = std::sqrt(squares / double(count));
  // Below this the stream is silent or only rounding noise.
  if (mean_ < 1e-4) deviation_ = 0;
}

double Pulses::At(double frame) const {
  if (frame < 0) return 0;
  size_t whole = size_t(frame);
  if (whole + 1 >= values_.size()) return whole < values_.size() ? values_[whole] : 0;
  double part = frame - double(whole);
  return values_[whole] * (1 - part) + values_[whole + 1] * part;
}

std::pair<double, double> Pulses::BestPhase(double period, size_t first, size_t last, double phase_step) const {
  double best_phase = 0;
  double best_mean = -1;
  for (double phase = 0; phase < period; phase += phase_step) {
    double sum = 0;
    size_t beats = 0;
    for (double frame = double(first) + phase; frame < double(last); frame += period, ++beats) sum += At(frame);
    double mean = beats > 0 ? sum / double(beats) : 0;
    if (mean > best_mean) {
      best_mean = mean;
      best_phase = double(first) + phase;
    }
  }
  return {std::fmod(best_phase, period), best_mean};
}

double Pulses::GridStrength(double period) const {
  if (!HasOnsets() || period <= 0) return 0;
  const size_t count = values_.size();
  const size_t stretch = std::max(kStretchFrames, size_t(4 * period));
  double total = 0;
  size_t stretches = 0;
  for (size_t first = 0; first < count; first += stretch) {
    size_t last = std::min(count, first + stretch);
    // A last piece too short for two beats says little.
    if (stretches > 0 && double(last - first) < 2 * period) break;
    total += (BestPhase(period, first, last, 0.5).second - mean_) / deviation_;
    ++stretches;
  }
  return stretches > 0 ? total / double(stretches) : 0;
}

BeatGrid Pulses::RefineGrid(double period) const {
  BeatGrid grid;
  grid.period = period;
  if (!HasOnsets() || period <= 0) return grid;
  const size_t count = values_.size();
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
      auto [phase, mean] = BestPhase(tried, first, last, phase_step);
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
  grid.strength = (best_mean - mean_) / deviation_ * std::sqrt(beats);
  return grid;
}

}  // namespace audio
