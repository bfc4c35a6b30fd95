/*
 * Checks the table that gives each MIDI note a four-character code and a label, and the lookup
 * from a code back to its note. The full list of codes is written out here rather than computed,
 * so a slip in the table's own rule cannot hide. Further tests fix the byte order of the codes,
 * the layout of the labels and the answer for codes that belong to no note.
 */
#include "calc/NoteTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The codes in note order, twelve to a line, as they are published for the MIDI input.
const char* const kCodes[calc::kNoteCount] = {
    "cmsg", "c#mg", "dmsg", "d#mg", "emsg", "fmsg", "f#mg", "gmsg", "g#mg", "amsg", "a#mg", "bmsg", "Cmsg",
    "C#mg", "Dmsg", "D#mg", "Emsg", "Fmsg", "F#mg", "Gmsg", "G#mg", "Amsg", "A#mg", "Bmsg", "C1mg", "C1#m",
    "D1mg", "D1#m", "E1mg", "F1mg", "F1#m", "G1mg", "G1#m", "A1mg", "A1#m", "B1mg", "C2mg", "C2#m", "D2mg",
    "D2#m", "E2mg", "F2mg", "F2#m", "G2mg", "G2#m", "A2mg", "A2#m", "B2mg", "C3mg", "C3#m", "D3mg", "D3#m",
    "E3mg", "F3mg", "F3#m", "G3mg", "G3#m", "A3mg", "A3#m", "B3mg", "C4mg", "C4#m", "D4mg", "D4#m", "E4mg",
    "F4mg", "F4#m", "G4mg", "G4#m", "A4mg", "A4#m", "B4mg", "C5mg", "C5#m", "D5mg", "D5#m", "E5mg", "F5mg",
    "F5#m", "G5mg", "G5#m", "A5mg", "A5#m", "B5mg", "C6mg", "C6#m", "D6mg", "D6#m", "E6mg", "F6mg", "F6#m",
    "G6mg", "G6#m", "A6mg", "A6#m", "B6mg", "C7mg", "C7#m", "D7mg", "D7#m", "E7mg", "F7mg", "F7#m", "G7mg",
    "G7#m", "A7mg", "A7#m", "B7mg", "C8mg", "C8#m", "D8mg", "D8#m", "E8mg", "F8mg", "F8#m", "G8mg", "G8#m",
    "A8mg", "A8#m", "B8mg", "C9mg", "C9#m", "D9mg", "D9#m", "E9mg", "F9mg", "F9#m", "G9mg",
};

// Takes the characters from the highest byte down, so the text reads the same on any machine byte
// order.
std::string CodeText(std::uint32_t code) { return {char(code >> 24), char(code >> 16), char(code >> 8), char(code)}; }

TEST(NoteTableTest, EveryNoteHasItsCodeAndTheCodeLeadsBackToTheNote) {
  const auto& table = calc::NoteTable();
  // Two notes with one code would leave this set smaller than the note count.
  std::set<std::uint32_t> distinct;
  for (int n = 0; n < calc::kNoteCount; ++n) {
    EXPECT_EQ(CodeText(table[size_t(n)].code), kCodes[n]) << n;
    EXPECT_EQ(calc::NoteForCode(table[size_t(n)].code), n) << n;
    distinct.insert(table[size_t(n)].code);
  }
  EXPECT_EQ(distinct.size(), size_t(calc::kNoteCount));
}

TEST(NoteTableTest, CodesAreTheirCharactersReadBigEndian) {
  // Byte 0x63 is 'c', 0x6D 'm', 0x73 's' and 0x67 'g', so note 0 reads "cmsg". Case matters: notes
  // 1 and 13 differ only in 0x63 against 0x43.
  const struct {
    int note;
    std::uint32_t code;
  } cases[] = {{0, 0x636D7367},  {1, 0x63236D67},  {13, 0x43236D67}, {24, 0x43316D67},
               {25, 0x4331236D}, {69, 0x41346D67}, {127, 0x47396D67}};
  for (const auto& c : cases) EXPECT_EQ(calc::NoteTable()[size_t(c.note)].code, c.code) << c.note;
}

TEST(NoteTableTest, LabelsCarryTheNumberThePitchClassAndFrom24TheOctave) {
  // The number is padded to three places, and the octave is note / 12 - 1: 60 / 12 - 1 = 4 gives
  // C4. Below 24 the label has no octave, so notes 0 and 12 differ only by number.
  const struct {
    int note;
    const char* label;
  } cases[] = {
      {0, "  0   C"},    {10, " 10   A#"},  {11, " 11   B"},   {12, " 12   C"},    {23, " 23   B"},
      {24, " 24   C1"},  {25, " 25   C#1"}, {35, " 35   B1"},  {60, " 60   C4"},   {69, " 69   A4"},
      {99, " 99   D#7"}, {100, "100   E7"}, {120, "120   C9"}, {126, "126   F#9"}, {127, "127   G9"},
  };
  for (const auto& c : cases) EXPECT_EQ(calc::NoteTable()[size_t(c.note)].label, c.label) << c.note;
}

TEST(NoteTableTest, OtherCodesAreNoNotes) {
  // "A9mg" follows the naming pattern but would be note 129, past the last one. "cmsG" differs
  // from note 0 in case alone.
  for (const char* text : {"A9mg", "cmsG", "nofq", "xval", "c#m\0", "    "}) {
    std::uint32_t code = 0;
    // The cast to an unsigned byte keeps a negative char from setting the bits of the characters
    // before it.
    for (int i = 0; i < 4; ++i) code = (code << 8) | std::uint8_t(text[i]);
    EXPECT_EQ(calc::NoteForCode(code), -1) << text;
  }
  EXPECT_EQ(calc::NoteForCode(0), -1);
}

}  // namespace
