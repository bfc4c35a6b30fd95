#pragma once

#include <cstdint>
#include <string>

namespace calc {

// The overtones shown beside the fundamental: the first is twice it, the seventh eight times.
inline constexpr int kOvertoneCount = 7;

// The reference pitch of A4 (note 69) that the notes are tuned to unless the user picks another.
inline constexpr float kStandardA4 = 440.0f;

// The frequency in Hz of a MIDI note in equal temperament with A4 (note 69) at `a4` Hz, as a
// float rounded once from double precision. A reference that is not a positive number gives no
// value (NaN).
float NoteFrequency(std::int32_t note, float a4 = kStandardA4);

// Overtone `index` of a fundamental, (index + 1) times it; the factor is formed in double
// precision, so no index overflows.
float OvertoneFrequency(float fundamental, std::int32_t index);

// The note (0 to 127) nearest to a frequency at that reference, and how far the frequency lies
// from it in cents (hundredths of a semitone); beyond the notes' range the end note, however far.
struct NearestNote {
  std::int32_t note;
  double cents;
};
// Only for a positive frequency and reference.
NearestNote NoteNearest(double frequency, float a4);

// Cents rounded to whole ones with their sign, "+12 cents", "-3 cents", "0 cents".
std::string CentsText(double cents);

}  // namespace calc
