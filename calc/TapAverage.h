#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace calc {

// The taps of the "Average" tap mode: the tempo is the mean of the last eight intervals, one
// beat each, and a pause of more than two seconds starts a new run of taps.
class TapAverage {
 public:
  static constexpr int kIntervals = 8;
  static constexpr std::int64_t kPauseMicroseconds = 2'000'000;

  // A tap at that time (microseconds of a clock that does not go back): the tempo in beats per
  // minute once the run holds two taps, none for the first tap of a run.
  std::optional<float> Tap(std::int64_t time);
  // Forgets every tap: the next one starts a run.
  void Restart() { times_.clear(); }
  // How many taps the average is taken over: 0 before the first, at most kIntervals + 1.
  int TapCount() const { return int(times_.size()); }

 private:
  std::deque<std::int64_t> times_;
};

// What the panel shows of it: "1 tap", "9 taps"; nothing before the first tap.
std::string TapCountText(int taps);

}  // namespace calc
