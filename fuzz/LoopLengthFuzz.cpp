// Loop/Sample Calc as its handlers read their fields: the rate's index in the menu, stereo or
// mono, the bar field, the field typed into (0 tempo, 1 samples, 2 bytes, 3 seconds) and its
// text, and a new bar count: lines 1 to 6.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "calc/LoopLength.h"
#include "calc/NumberText.h"
#include "fuzz/FuzzSupport.h"
#include "tests/NumberShape.h"

namespace {

using Limits = std::numeric_limits<std::int32_t>;

// Up to this size a value and the steps that lead to it stay well within a float's range.
constexpr double kTame = 1e30;

bool Tame(double value) { return std::fabs(value) < kTame; }

const std::string& Given(const std::optional<std::string>& text) {
  FUZZ_CHECK(text.has_value());
  return *text;
}

// A whole number of frames or bytes: EXACT within SLACK, or the nearest end of the 32-bit range.
void CheckWhole(const std::optional<std::string>& text, double exact, double slack) {
  const std::string& shown = Given(text);
  FUZZ_CHECK(IsNumberOrNoValue(shown));
  FUZZ_CHECK(shown.find('.') == std::string::npos);
  if (!Tame(exact)) return;
  FUZZ_CHECK(shown != calc::kNoValueText);
  const double expected = std::clamp(exact, double(Limits::min()), double(Limits::max()));
  FUZZ_CHECK(fuzz::Near(fuzz::ShownValue(shown), expected, slack, 1e-6));
}

// A tempo or a length in seconds, shown with two decimals.
void CheckReal(const std::optional<std::string>& text, double exact) {
  const std::string& shown = Given(text);
  FUZZ_CHECK(IsNumberOrNoValue(shown));
  if (!Tame(exact)) return;
  FUZZ_CHECK(shown != calc::kNoValueText);
  FUZZ_CHECK(fuzz::Near(fuzz::ShownValue(shown), exact, 0.005, 1e-5));
}

void CheckFromTempo(double tempo, double bars, calc::LoopFormat format) {
  const calc::LoopTexts texts = calc::LoopFromTempo(float(tempo), float(bars), format);
  FUZZ_CHECK(!texts.tempo.has_value());
  const double bar_seconds = 240 / tempo;
  if (!Tame(bar_seconds * format.rate * format.bytes_per_frame) || !Tame(bars)) return;
  // Each bar's count is cut to whole units before it is multiplied by the bars.
  const double slack = std::fabs(bars) + 1;
  CheckWhole(texts.samples, bar_seconds * format.rate * bars, slack);
  CheckWhole(texts.bytes, bar_seconds * format.rate * format.bytes_per_frame * bars, slack);
  CheckReal(texts.seconds, bar_seconds * bars);
}

// The loop's tempo from its length in seconds, and the two other lengths.
void CheckFromLength(int field, double value, double bars, calc::LoopFormat format) {
  calc::LoopTexts texts;
  double seconds = value;
  if (field == 1) {
    texts = calc::LoopFromSamples(float(value), float(bars), format);
    FUZZ_CHECK(!texts.samples.has_value());
    seconds = value / format.rate;
  } else if (field == 2) {
    texts = calc::LoopFromBytes(float(value), float(bars), format);
    FUZZ_CHECK(!texts.bytes.has_value());
    seconds = value / format.bytes_per_frame / format.rate;
  } else {
    texts = calc::LoopFromSeconds(float(value), float(bars), format);
    FUZZ_CHECK(!texts.seconds.has_value());
  }
  const double frames = seconds * format.rate;
  if (!Tame(frames * format.bytes_per_frame)) return;
  if (field != 1) CheckWhole(texts.samples, frames, 1);
  if (field != 2) CheckWhole(texts.bytes, frames * format.bytes_per_frame, 1);
  if (field != 3) CheckReal(texts.seconds, seconds);
  // Each step of the tempo is rounded to a float: far from 1 only the shape is certain.
  FUZZ_CHECK(IsNumberOrNoValue(Given(texts.tempo)));
  if (std::fabs(seconds) > 1e-20 && std::fabs(seconds) < 1e20 && std::fabs(bars) < 1e20)
    CheckReal(texts.tempo, 240 * bars / seconds);
}

// Doubled for each whole bar added and halved for each whole bar removed, at least once.
void CheckBarChange(float tempo, float old_bars, float new_bars) {
  const float result = calc::TempoForBarChange(tempo, old_bars, new_bars);
  if (std::isnan(tempo)) {
    FUZZ_CHECK(std::isnan(result));
    return;
  }
  if (!(new_bars > old_bars) && !(new_bars < old_bars)) {
    FUZZ_CHECK(result == tempo);
    return;
  }
  const float change = new_bars > old_bars ? new_bars - old_bars : old_bars - new_bars;
  const int steps = int(std::min(std::max(1.0f, std::floor(change)), 1000.0f));
  const float expected = std::ldexp(tempo, new_bars > old_bars ? steps : -steps);
  // Below the normal floats each halving rounds on its own, which one scaling cannot mirror.
  if (std::isnormal(expected) || std::isinf(expected) || tempo == 0) FUZZ_CHECK(result == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto [rate_text, stereo_text, bars_text, field_text, value_text, new_bars_text] = fuzz::Lines<6>(data, size);
  const int rate = int(std::abs(calc::ReadInteger(rate_text.c_str()) % calc::kLoopRateCount));
  const bool stereo = calc::ReadInteger(stereo_text.c_str()) % 2 == 0;
  const calc::LoopFormat format = {calc::kLoopRates[size_t(rate)], stereo ? 4.0f : 2.0f};
  const float bars = calc::ReadReal(bars_text.c_str());
  const float value = calc::ReadReal(value_text.c_str());
  const int field = int(std::abs(calc::ReadInteger(field_text.c_str()) % 4));

  if (field == 0)
    CheckFromTempo(value, bars, format);
  else
    CheckFromLength(field, value, bars, format);

  CheckBarChange(value, bars, calc::ReadReal(new_bars_text.c_str()));
  const calc::BarStep less = calc::OneBarLess(bars, value);
  FUZZ_CHECK(bars > 1 ? less.bars == bars - 1 : less.bars == bars || std::isnan(bars));
  FUZZ_CHECK(IsNumberOrNoValue(calc::IntegerText(calc::OneBarMore(bars, value).bars)));
  return 0;
}
