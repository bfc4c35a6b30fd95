#pragma once

#include <array>
#include <optional>
#include <string>

namespace calc {

// The sample rates of the rate menu, in its order.
inline constexpr int kLoopRateCount = 10;
inline constexpr std::array<float, kLoopRateCount> kLoopRates = {96000, 64000, 48000, 44100, 32000,
                                                                 22050, 16000, 12500, 11025, 8000};

struct LoopFormat {
  float rate;             // sample frames per second
  float bytes_per_frame;  // 4 in stereo, 2 in mono
};

// The texts of a loop's fields. Each computation fills all but the field it starts from.
struct LoopTexts {
  std::optional<std::string> tempo;
  std::optional<std::string> samples;
  std::optional<std::string> bytes;
  std::optional<std::string> seconds;
};

// A loop is `bars` bars of four beats; a length is that of the whole loop.
LoopTexts LoopFromTempo(float tempo, float bars, LoopFormat format);
LoopTexts LoopFromSamples(float samples, float bars, LoopFormat format);
LoopTexts LoopFromBytes(float bytes, float bars, LoopFormat format);
LoopTexts LoopFromSeconds(float seconds, float bars, LoopFormat format);

// The tempo after the bar count changed from `old_bars` to `new_bars`: doubled for each whole bar
// added, halved for each whole bar removed, and at least once for any change.
float TempoForBarChange(float tempo, float old_bars, float new_bars);

struct BarStep {
  float bars;
  float tempo;
};

// One bar more doubles the tempo.
BarStep OneBarMore(float bars, float tempo);
// One bar less halves the tempo; at one bar or less nothing changes.
BarStep OneBarLess(float bars, float tempo);

}  // namespace calc
