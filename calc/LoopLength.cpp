#include "calc/LoopLength.h"

#include <cmath>

#include "calc/NoteLength.h"
#include "calc/NumberText.h"

// Every step narrows its result to a 32-bit float; the shown lengths depend on it (108 BPM gives
// 97999 samples where double precision would give 98000).
namespace calc {
namespace {

// The tempo at which the loop of `bars` bars lasts `seconds`.
float TempoOfLoop(float seconds, float bars) {
  float kiloseconds = float(double(seconds) * 0.001);
  float millionfold_tempo = float(kWholeNoteMsAtOneBpm / double(kiloseconds));
  float one_bar_tempo = float(double(millionfold_tempo) * 0.000001);
  return one_bar_tempo * bars;
}

// The whole units of one bar times the bar count, truncated. Both factors are floats, so the
// product is exact in a long double and no rounding lifts it to the next integer. Only the
// result is limited to 32 bits: a bar longer than that range can still make a short loop.
std::string WholeUnitsOfBars(float per_bar, float bars) {
  long double product = std::trunc(static_cast<long double>(per_bar)) * bars;
  return IntegerText(double(std::trunc(product)));
}

// Doubling or halving ends at a value it no longer changes (infinity, 0 or NaN) within some 300
// steps; stopping there keeps the result and ends a change of 1e9 bars at once, which
// subtracting 1 from a float never brings below 1.
float RepeatPerBar(float tempo, float difference, float (*step)(float)) {
  do {
    tempo = step(tempo);
    difference = difference - 1;
  } while (difference >= 1 && std::isfinite(tempo) && tempo != 0);
  return tempo;
}

float Doubled(float tempo) { return tempo + tempo; }
float Halved(float tempo) { return float(double(tempo) * 0.5); }

}  // namespace

LoopTexts LoopFromTempo(float tempo, float bars, LoopFormat format) {
  float bar_ms = float(kWholeNoteMsAtOneBpm / double(tempo));
  float bar_seconds = float(double(bar_ms) * 0.001);
  float bar_frames = format.rate * bar_seconds;
  float bar_bytes = bar_frames * format.bytes_per_frame;
  LoopTexts texts;
  texts.samples = WholeUnitsOfBars(bar_frames, bars);
  texts.bytes = WholeUnitsOfBars(bar_bytes, bars);
  texts.seconds = RealText(bar_seconds * bars);
  return texts;
}

LoopTexts LoopFromSamples(float samples, float bars, LoopFormat format) {
  float seconds = samples / format.rate;
  LoopTexts texts;
  texts.tempo = RealText(TempoOfLoop(seconds, bars));
  texts.bytes = IntegerText(samples * format.bytes_per_frame);
  texts.seconds = RealText(seconds);
  return texts;
}

LoopTexts LoopFromBytes(float bytes, float bars, LoopFormat format) {
  float samples = bytes / format.bytes_per_frame;
  float seconds = samples / format.rate;
  LoopTexts texts;
  texts.tempo = RealText(TempoOfLoop(seconds, bars));
  texts.samples = IntegerText(samples);
  texts.seconds = RealText(seconds);
  return texts;
}

LoopTexts LoopFromSeconds(float seconds, float bars, LoopFormat format) {
  float samples = format.rate * seconds;
  LoopTexts texts;
  texts.tempo = RealText(TempoOfLoop(seconds, bars));
  texts.samples = IntegerText(samples);
  texts.bytes = IntegerText(samples * format.bytes_per_frame);
  return texts;
}

float TempoForBarChange(float tempo, float old_bars, float new_bars) {
  if (new_bars > old_bars) return RepeatPerBar(tempo, new_bars - old_bars, Doubled);
  if (new_bars < old_bars) return RepeatPerBar(tempo, old_bars - new_bars, Halved);
  return tempo;
}

BarStep OneBarMore(float bars, float tempo) { return {bars + 1, 2 * tempo}; }

BarStep OneBarLess(float bars, float tempo) {
  if (bars > 1) return {bars - 1, Halved(tempo)};
  return {bars, tempo};
}

}  // namespace calc
