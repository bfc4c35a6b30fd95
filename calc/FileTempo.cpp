/*
 * Turns a file's duration into a tempo, a bar count and display texts, and moves tempos by
 * octaves. TempoOfFile and LoopBarsOf answer opposite questions about the same four-beat bars: 2
 * seconds and one bar give 120, and 2 seconds at 120 give one bar. FoldTempo steps through
 * DoubleTempo and HalfTempo.
 */
#include "calc/FileTempo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "calc/NoteLength.h"
#include "calc/NumberText.h"

namespace calc {

float TempoOfFile(std::int64_t microseconds, float bars) {
  float milliseconds = float(double(microseconds) * 0.001);
  float one_bar_tempo = float(kWholeNoteMsAtOneBpm / double(milliseconds));
  return one_bar_tempo * bars;
}

std::string SecondsText(std::int64_t microseconds) { return RealText(float(double(microseconds) * 0.000001)); }

std::string BitRateText(float bits_per_second) {
  float kilobits = float(double(bits_per_second) * 0.001);
  return kilobits == 128.0f ? "128kbps" : RealText(kilobits);
}

float FoldTempo(float tempo, float low, float high) {
  auto positive = [](float value) { return std::isfinite(value) && value > 0; };
  // Zero or a negative tempo would never reach the range by doubling.
  if (!positive(tempo) || !positive(low) || !positive(high) || high < low) return tempo;
  // Each step changes the exponent by one, so a few hundred reach any finite float's range.
  for (int step = 0; step < 300 && tempo < low; ++step) tempo = DoubleTempo(tempo);
  // Halving comes last, so a narrow range errs low: 70 in [100, 120] doubles to 140, then returns
  // to 70.
  for (int step = 0; step < 300 && tempo > high; ++step) tempo = HalfTempo(tempo);
  return tempo;
}

float HalfTempo(float tempo) { return tempo * 0.5f; }

float DoubleTempo(float tempo) { return tempo * 2.0f; }

std::int32_t LoopBarsOf(float tempo, std::int64_t microseconds) {
  if (!std::isfinite(tempo) || tempo <= 0 || microseconds <= 0) return 0;
  double bars = double(microseconds) * 1e-6 * double(tempo) / 240.0;
  // Clamped while still a double, so the cast stays in range.
  return std::int32_t(std::clamp(std::round(bars), 1.0, double(std::numeric_limits<std::int32_t>::max())));
}

std::string ExactLengthText(std::int64_t frames, std::int64_t microseconds) {
  char seconds[64];
  std::snprintf(seconds, sizeof seconds, "%lld.%03lld s", (long long)(microseconds / 1000000),
                (long long)(microseconds / 1000 % 1000));
  return std::to_string(frames) + " frames, " + seconds;
}

}  // namespace calc
