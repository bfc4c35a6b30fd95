#include "audio/Periodicity.h"

#include <algorithm>
#include <cmath>

namespace audio {
namespace {

// Multiples of a period summed into its strength.
constexpr size_t kMultiples = 4;
// The autocorrelation looks at about three minutes from the middle of a long stream: enough
// for any steady beat, and its cost stays bounded.
constexpr size_t kMostFrames = 16384;

}  // namespace

std::vector<double> StrongestPeriods(const Pulses& pulses, double shortest, double longest, size_t count) {
  const std::vector<float>& all = pulses.Values();
  const size_t length = std::min(all.size(), kMostFrames);
  const size_t start = (all.size() - length) / 2;
  std::vector<double> values(all.begin() + std::ptrdiff_t(start), all.begin() + std::ptrdiff_t(start + length));
  double mean = 0;
  for (double value : values) mean += value;
  mean /= double(std::max<size_t>(1, length));
  for (double& value : values) value -= mean;

  // Lags beyond half the stream rest on too few products to say anything.
  const size_t last_lag = std::min(size_t(kMultiples * longest) + 2, length / 2);
  std::vector<double> correlation(last_lag + 1, 0.0);
  for (size_t lag = 0; lag <= last_lag; ++lag) {
    double sum = 0;
    for (size_t i = lag; i < length; ++i) sum += values[i] * values[i - lag];
    correlation[lag] = sum / double(length - lag);
  }
  if (correlation.empty() || correlation[0] <= 0) return {};

  const size_t first = std::max<size_t>(1, size_t(std::floor(shortest)));
  const size_t last = std::min(size_t(std::ceil(longest)), last_lag);
  std::vector<double> strength(last + 2, 0.0);
  for (size_t lag = first; lag <= last; ++lag) {
    double sum = 0;
    size_t multiples = 0;
    for (size_t multiple = 1; multiple <= kMultiples && multiple * lag <= last_lag; ++multiple, ++multiples)
      sum += correlation[multiple * lag];
    strength[lag] = multiples > 0 ? sum / double(multiples) / correlation[0] : 0;
  }

  std::vector<std::pair<double, double>> peaks;  // strength, period
  for (size_t lag = first + 1; lag < last; ++lag) {
    if (strength[lag] <= 0 || strength[lag] < strength[lag - 1] || strength[lag] < strength[lag + 1]) continue;
    // The peak's top between frames, from a parabola through it and its neighbours.
    double before = strength[lag - 1], here = strength[lag], after = strength[lag + 1];
    double bend = before - 2 * here + after;
    double offset = bend < 0 ? 0.5 * (before - after) / bend : 0;
    peaks.emplace_back(here, double(lag) + std::clamp(offset, -0.5, 0.5));
  }
  std::sort(peaks.begin(), peaks.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<double> periods;
  for (size_t i = 0; i < peaks.size() && i < count; ++i) periods.push_back(peaks[i].second);
  return periods;
}

}  // namespace audio
