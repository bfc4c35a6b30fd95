// The tap mode, the tempo field, and the clock at the last tap and at this one: lines 1 to 4.
#include <cstdlib>
#include <limits>

#include "calc/NumberText.h"
#include "calc/TapTempo.h"
#include "fuzz/FuzzSupport.h"
#include "tests/NumberShape.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto [mode_text, tempo_text, last_text, this_text] = fuzz::Lines<4>(data, size);
  const std::int64_t last_tap = std::strtoll(last_text.c_str(), nullptr, 10);
  const std::int64_t this_tap = std::strtoll(this_text.c_str(), nullptr, 10);

  // The exact gap, saturated to 32 bits, computed without wrapping.
  using Limits = std::numeric_limits<std::int32_t>;
  const __int128 gap = __int128(this_tap) - __int128(last_tap);
  const std::int32_t interval = calc::TapInterval(last_tap, this_tap);
  FUZZ_CHECK(interval == (gap > Limits::max() ? Limits::max() : gap < Limits::min() ? Limits::min() : gap));
  // Where the gap fits in 32 bits it is the wrap-around difference of the clocks' low 32 bits.
  if (gap == interval) FUZZ_CHECK(std::int32_t(std::uint32_t(this_tap) - std::uint32_t(last_tap)) == interval);

  const auto mode =
      calc::ReadInteger(mode_text.c_str()) % 2 == 0 ? calc::TapMode::kMeanWithLast : calc::TapMode::kSingleInterval;
  const std::string tempo = calc::TempoAfterTap(mode, tempo_text.c_str(), interval);
  const std::string single = calc::TempoAfterTap(calc::TapMode::kSingleInterval, "", interval);
  FUZZ_CHECK(IsNumberOrNoValue(tempo));
  FUZZ_CHECK(IsNumberOrNoValue(single));
  // One beat per interval in whole milliseconds: "---" exactly when that is 0 ms.
  const bool whole_ms = std::llabs(interval) >= 1000;
  FUZZ_CHECK((single != calc::kNoValueText) == whole_ms);
  if (!whole_ms) return 0;
  FUZZ_CHECK(fuzz::Near(fuzz::ShownValue(single), 60000.0 / (interval / 1000), 0.005, 1e-6));
  if (mode == calc::TapMode::kSingleInterval) {
    FUZZ_CHECK(tempo == single);
    return 0;
  }
  // The mean moves half-way from the tempo shown to that of the interval.
  const float old_tempo = calc::ReadReal(tempo_text.c_str());
  if (!std::isfinite(old_tempo)) {
    FUZZ_CHECK(tempo == calc::kNoValueText);
    return 0;
  }
  FUZZ_CHECK(tempo != calc::kNoValueText);
  const double mean = (double(old_tempo) + fuzz::ShownValue(single)) / 2;
  FUZZ_CHECK(fuzz::Near(fuzz::ShownValue(tempo), mean, 0.015, 1e-6));
  return 0;
}
