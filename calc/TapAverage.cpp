#include "calc/TapAverage.h"

#include <string>

namespace calc {

namespace {
constexpr double kMicrosecondsPerMinute = 60e6;
}  // namespace

std::optional<float> TapAverage::Tap(std::int64_t time) {
  if (!times_.empty() && (time - times_.back() > kPauseMicroseconds || time <= times_.back())) times_.clear();
  times_.push_back(time);
  if (times_.size() > size_t(kIntervals) + 1) times_.pop_front();
  if (times_.size() < 2) return std::nullopt;
  // The mean of the intervals is the time from the first tap to the last over their number.
  const double mean = double(times_.back() - times_.front()) / double(times_.size() - 1);
  return float(kMicrosecondsPerMinute / mean);
}

std::string TapCountText(int taps) {
  if (taps <= 0) return "";
  return taps == 1 ? "1 tap" : std::to_string(taps) + " taps";
}

}  // namespace calc
