#pragma once

#include <cstdint>
#include <vector>

// Beats made in memory at a given rate, for feeding the detector without files.
enum class Groove {
  kDrums,       // kick on beats 1 and 3, snare on 2 and 4, hi-hat on every eighth
  kSwungDrums,  // the same with the off-beat hi-hats late, at two thirds of the beat
  kClicks,      // a short click on every beat, louder on the first of each bar
  kWaltz,       // a low note on the first of three beats, chords on the other two
};

struct SynthBeat {
  Groove groove = Groove::kDrums;
  double tempo = 120;
  double seconds = 8;
  // Silence before the first beat, and the seconds of the last beat's sound after `seconds`.
  double lead_in = 0;
  double tail = 0;
};

// The samples of `beat` at `rate`, in [-1, 1]; the same every time for the same beat.
std::vector<float> MakeSynthBeat(const SynthBeat& beat, int rate);

// Noise, silence and the like, `seconds` long.
std::vector<float> MakeNoise(double seconds, int rate, float level);
std::vector<float> MakeTone(double seconds, int rate, double frequency);
