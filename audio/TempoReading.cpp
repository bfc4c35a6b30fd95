#include "audio/TempoReading.h"

#include <algorithm>
#include <cmath>

#include "calc/FileTempo.h"

namespace audio {
namespace {

// A file is a loop when its length is a whole number of bars within this many seconds or a
// fiftieth of a bar, what the tempo of a bar or two is known to: a loop cut on the beat is within
// a few milliseconds, while a lead-in, a tail or a fade puts the bar lines anywhere. Measured on
// the loops and songs of the evaluation set and the fixtures (see README).
constexpr double kLoopTolerance = 0.025;
constexpr double kLoopBarShare = 0.02;
// The detector's own error, by which a tempo may stand outside a range that holds it.
constexpr float kRangeSlack = 0.005f;

}  // namespace

float TempoInRange(const TempoAnalysis& analysis, float low, float high) {
  if (!(analysis.tempo > 0)) return 0;
  // A tempo read a hair past an end of the range, as 180.03 for 180, is still inside it.
  if (analysis.tempo >= low * (1 - kRangeSlack) && analysis.tempo <= high * (1 + kRangeSlack)) return analysis.tempo;
  const TempoLevel* best = nullptr;
  for (const TempoLevel& level : analysis.levels)
    if (level.tempo >= low && level.tempo <= high && (best == nullptr || level.score > best->score)) best = &level;
  return best != nullptr ? best->tempo : calc::FoldTempo(analysis.tempo, low, high);
}

TempoReading ReadTempo(const TempoAnalysis& analysis, float low, float high, std::int64_t microseconds) {
  TempoReading reading;
  const float tempo = TempoInRange(analysis, low, high);
  const double seconds = microseconds > 0 ? double(microseconds) * 1e-6 : analysis.seconds;
  // A one-shot shorter than two beats has no beat to tell.
  if (!(tempo > 0) || seconds < 2 * 60.0 / double(tempo)) return reading;
  reading.detected = tempo;
  reading.bpm = tempo;
  reading.kind = TempoKind::kSong;

  const double bar = 240.0 / double(tempo);
  const double bars = std::round(seconds / bar);
  const bool whole_bars = std::fabs(seconds - bars * bar) <= std::max(kLoopTolerance, kLoopBarShare * bar);
  if (bars >= 1 && bars <= double(INT32_MAX) && whole_bars) {
    reading.kind = TempoKind::kLoop;
    reading.bars = std::int32_t(bars);
    reading.bpm = calc::TempoOfFile(microseconds, float(reading.bars));
  }
  return reading;
}

}  // namespace audio
