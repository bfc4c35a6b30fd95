#pragma once

#include <cstdint>

#include "audio/TempoAnalysis.h"

namespace audio {

enum class TempoKind {
  kNone,  // no beat: silence, noise, a one-shot
  kLoop,  // a whole number of bars, cut on the beat
  kSong,  // anything else with a beat
};

// What File Tempo Calc and tempori-tempo show and write for a file.
struct TempoReading {
  TempoKind kind = TempoKind::kNone;
  float detected = 0;     // the detected tempo inside the range; 0 for none
  std::int32_t bars = 0;  // a loop's whole bars of four beats; 0 otherwise
  float bpm = 0;          // the tempo to write: a loop's exact tempo, or the detected one; 0 for none
};

// The reading of an analysis inside the tempo range [low, high], for a file that lasts
// `microseconds` exactly.
TempoReading ReadTempo(const TempoAnalysis& analysis, float low, float high, std::int64_t microseconds);

// The analysis' tempo where it lies inside [low, high], else the likeliest of its other levels
// inside; where none lies inside, its tempo folded into the range. 0 without a beat.
float TempoInRange(const TempoAnalysis& analysis, float low, float high);

}  // namespace audio
