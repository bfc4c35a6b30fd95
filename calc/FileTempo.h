#pragma once

#include <cstdint>
#include <string>

namespace calc {

// The tempo at which `bars` bars of four beats last an audio file's duration in microseconds,
// each step narrowed to a 32-bit float as the import shows it.
float TempoOfFile(std::int64_t microseconds, float bars);

// A duration in microseconds as seconds with two decimals.
std::string SecondsText(std::int64_t microseconds);

// A bit rate in kilobits per second: "128kbps" for exactly 128, otherwise two decimals without a
// unit ("192.00").
std::string BitRateText(float bits_per_second);

// File Tempo Calc's default tempo range, in which a detected tempo is shown.
inline constexpr float kTempoRangeLow = 70;
inline constexpr float kTempoRangeHigh = 180;

// A detected tempo doubled or halved until it lies in [low, high] (where a range narrower than an
// octave has no room for it, it ends just below `low`). A tempo or a range that is not a
// positive finite number leaves the tempo as it is.
float FoldTempo(float tempo, float low, float high);

// Halve and Double, for a detector that counted every other beat or one beat in two.
float HalfTempo(float tempo);
float DoubleTempo(float tempo);

// The whole number of bars of four beats, at least one, that `microseconds` of audio last at
// `tempo`; 0 without a positive finite tempo or a length.
std::int32_t LoopBarsOf(float tempo, std::int64_t microseconds);

// A file's exact length: its frames in full and its seconds with three decimals, such as
// "88200 frames, 2.000 s".
std::string ExactLengthText(std::int64_t frames, std::int64_t microseconds);

}  // namespace calc
