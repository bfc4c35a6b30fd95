/*
 * Converts between a tempo and nineteen note lengths, both ways, with NoteValueAt giving each row
 * its divisor and kind. Both directions go through the straight note's length, narrowed to a float
 * before the dotted or triplet factor applies.
 */
#include "calc/NoteLength.h"

#include "calc/NumberText.h"

namespace calc {
namespace {

constexpr double kTwoThirds = 2.0 / 3.0;

constexpr int kDivisors[] = {1, 2, 4, 8, 16, 32, 64};

}  // namespace

NoteValue NoteValueAt(int row) {
  if (row < 7) return {kDivisors[row], NoteKind::kStraight};
  // The offsets make dotted and triplet rows start at the half note: rows 7 and 13 both read index
  // 1.
  if (row < 13) return {kDivisors[row - 6], NoteKind::kDotted};
  return {kDivisors[row - 12], NoteKind::kTriplet};
}

NoteLengthTexts NoteLengthsForTempo(const char* tempo_text) {
  float tempo = ReadReal(tempo_text);
  NoteLengthTexts texts;
  for (int row = 0; row < kNoteLengthCount; ++row) {
    NoteValue note = NoteValueAt(row);
    float straight = float((kWholeNoteMsAtOneBpm / tempo) / note.divisor);
    float length = straight;
    // At tempo 120 a quarter is 500 ms, its dotted form 750 and its triplet 333.33.
    if (note.kind == NoteKind::kDotted) length = float(double(straight) + double(straight) * 0.5);
    if (note.kind == NoteKind::kTriplet) length = float(double(straight) * kTwoThirds);
    texts[size_t(row)] = RealText(length);
  }
  return texts;
}

std::string TempoForNoteLength(int row, const char* length_text) {
  float typed = ReadReal(length_text);
  NoteValue note = NoteValueAt(row);
  float straight = typed;
  // A dotted note is 3/2 of the straight one, so 750 becomes 500.
  if (note.kind == NoteKind::kDotted) straight = float(double(typed) * kTwoThirds);
  if (note.kind == NoteKind::kTriplet) straight = float(double(typed) / kTwoThirds);
  float tempo = float(kWholeNoteMsAtOneBpm / (double(straight) * note.divisor));
  return RealText(tempo);
}

}  // namespace calc
