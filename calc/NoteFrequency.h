#pragma once

#include <cstdint>

namespace calc {

// The overtones shown beside the fundamental: the first is twice it, the seventh eight times.
inline constexpr int kOvertoneCount = 7;

// The frequency in Hz of a MIDI note in equal temperament, 440 at note 69, as a float rounded
// once from double precision.
float NoteFrequency(std::int32_t note);

// Overtone `index` of a fundamental, (index + 1) times it; the factor is formed in double
// precision, so no index overflows.
float OvertoneFrequency(float fundamental, std::int32_t index);

}  // namespace calc
