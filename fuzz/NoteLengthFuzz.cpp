// The tempo field, one note-length field's row and its text: lines 1 to 3 of the input.
#include <cmath>

#include "calc/NoteLength.h"
#include "calc/NumberText.h"
#include "fuzz/FuzzSupport.h"
#include "tests/NumberShape.h"

namespace {

// How long the note value of ROW is in whole notes.
double WholeNotes(int row) {
  const calc::NoteValue note = calc::NoteValueAt(row);
  const double factor = note.kind == calc::NoteKind::kDotted    ? 1.5
                        : note.kind == calc::NoteKind::kTriplet ? 2.0 / 3
                                                                : 1;
  return factor / note.divisor;
}

// Every length agrees with the whole note's, to the hundredths the texts keep.
void CheckLengths(const calc::NoteLengthTexts& texts) {
  for (const std::string& text : texts) FUZZ_CHECK(IsNumberOrNoValue(text));
  if (texts[0] == calc::kNoValueText) return;
  const double whole = fuzz::ShownValue(texts[0]);
  for (int row = 1; row < calc::kNoteLengthCount; ++row) {
    const std::string& text = texts[size_t(row)];
    FUZZ_CHECK(text != calc::kNoValueText);  // none is longer than the whole note
    FUZZ_CHECK(fuzz::Near(fuzz::ShownValue(text), whole * WholeNotes(row), 0.01, 1e-6));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto [tempo_text, row_text, length_text] = fuzz::Lines<3>(data, size);
  CheckLengths(calc::NoteLengthsForTempo(tempo_text.c_str()));

  const int row = int(std::abs(calc::ReadInteger(row_text.c_str()) % calc::kNoteLengthCount));
  const std::string tempo = calc::TempoForNoteLength(row, length_text.c_str());
  FUZZ_CHECK(IsNumberOrNoValue(tempo));

  // The tempo found from a length gives that length back, as far as its two decimals tell.
  const double length = calc::ReadReal(length_text.c_str());
  if (tempo == calc::kNoValueText || length < 1 || length > 1e30) return 0;
  const double shown_tempo = fuzz::ShownValue(tempo);
  if (shown_tempo < 1) return 0;
  const calc::NoteLengthTexts lengths = calc::NoteLengthsForTempo(tempo.c_str());
  CheckLengths(lengths);
  FUZZ_CHECK(fuzz::Near(fuzz::ShownValue(lengths[size_t(row)]), length, 0.01, 0.005 / shown_tempo + 1e-6));
  return 0;
}
