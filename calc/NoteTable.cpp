/*
 * Builds a table of notes, each with a display label and a four-character code packed into 32
 * bits, and finds a note's number from its code. The table is filled on the first call and shared
 * afterwards.
 */
#include "calc/NoteTable.h"

#include <cctype>
#include <cstdio>

namespace calc {
namespace {

constexpr const char* kPitchClasses[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

Note MakeNote(int n) {
  const std::string pitch = kPitchClasses[n % 12];
  const bool sharp = pitch.size() == 2;
  const std::string octave = n >= 24 ? std::to_string(n / 12 - 1) : "";

  char number[8];
  std::snprintf(number, sizeof number, "%3d", n);
  std::string label = std::string(number) + "   " + pitch + octave;

  // Notes below 24 carry no octave digit, so lower case keeps 0 to 11 distinct from 12 to 23.
  std::string stem(1, n < 12 ? char(std::tolower(pitch[0])) : pitch[0]);
  stem += octave;
  if (sharp) stem += "#";
  constexpr const char* kPadding[] = {"msg", "mg", "m"};
  // Pads to exactly four characters, so the stem must have one to three: note 61 gives "C4#m".
  std::string code_text = stem + kPadding[stem.size() - 1];

  std::uint32_t code = 0;
  for (char c : code_text) code = (code << 8) | std::uint8_t(c);
  return {label, code};
}

}  // namespace

const std::array<Note, kNoteCount>& NoteTable() {
  static const std::array<Note, kNoteCount> table = [] {
    std::array<Note, kNoteCount> notes;
    for (int n = 0; n < kNoteCount; ++n) notes[size_t(n)] = MakeNote(n);
    return notes;
  }();
  return table;
}

int NoteForCode(std::uint32_t code) {
  const auto& table = NoteTable();
  for (int n = 0; n < kNoteCount; ++n)
    if (table[size_t(n)].code == code) return n;
  return -1;
}

}  // namespace calc
