#pragma once

#include <array>
#include <string>

namespace calc {

// A beat is a quarter note, so a whole note (and a bar of four beats) lasts this / tempo ms.
inline constexpr double kWholeNoteMsAtOneBpm = 240000.0;

enum class NoteKind { kStraight, kDotted, kTriplet };

struct NoteValue {
  int divisor;  // 1 for a whole note, 2 for a half ... 64 for a sixty-fourth
  NoteKind kind;
};

// The nineteen note lengths, in field order: the whole note, the straight half to sixty-fourth,
// the dotted half to sixty-fourth and the triplet half to sixty-fourth.
inline constexpr int kNoteLengthCount = 19;
using NoteLengthTexts = std::array<std::string, kNoteLengthCount>;

NoteValue NoteValueAt(int row);

// The length in milliseconds of every note value at the tempo in the text.
NoteLengthTexts NoteLengthsForTempo(const char* tempo_text);

// The tempo at which the note value of `row` lasts the milliseconds in the text.
std::string TempoForNoteLength(int row, const char* length_text);

}  // namespace calc
