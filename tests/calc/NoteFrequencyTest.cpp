/*
 * Checks the frequencies of MIDI notes and their overtones as two-decimal texts. The Overtone
 * helper chains the steps under test, from note to fundamental to overtone to text, so the
 * rounding between them is part of what the expected texts fix.
 */
#include "calc/NoteFrequency.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "calc/NumberText.h"

namespace {

// The overtone is the fundamental times index + 1, so index 0 gives the fundamental itself and
// index 7 of note 69 gives 8 x 440 = 3520.
std::string Overtone(int note, std::int32_t index) {
  return calc::RealText(calc::OvertoneFrequency(calc::NoteFrequency(note), index));
}

// The texts follow from rounding the fundamental to a float once and every overtone once more.
TEST(NoteFrequencyTest, FundamentalAndTheSevenOvertones) {
  const struct {
    int note;
    const char* fundamental;
    std::array<const char*, calc::kOvertoneCount> overtones;
  } cases[] = {
      {0, "8.18", {"16.35", "24.53", "32.70", "40.88", "49.05", "57.23", "65.41"}},
      {9, "13.75", {"27.50", "41.25", "55.00", "68.75", "82.50", "96.25", "110.00"}},
      {60, "261.63", {"523.25", "784.88", "1046.50", "1308.13", "1569.75", "1831.38", "2093.00"}},
      {69, "440.00", {"880.00", "1320.00", "1760.00", "2200.00", "2640.00", "3080.00", "3520.00"}},
      {127, "12543.85", {"25087.71", "37631.56", "50175.41", "62719.27", "75263.12", "87806.98", "100350.83"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(calc::RealText(calc::NoteFrequency(c.note)), c.fundamental) << c.note;
    // Overtones count from 1 while the array starts at 0.
    for (int k = 1; k <= calc::kOvertoneCount; ++k)
      EXPECT_EQ(Overtone(c.note, k), c.overtones[size_t(k - 1)]) << c.note << " overtone " << k;
  }
}

TEST(NoteFrequencyTest, FreeOvertoneOfAnyIndex) {
  // Index -1 makes the factor 0 and lower ones make it negative. The two extreme indexes give
  // factors of 2147483648 and -2147483647, yet the same magnitude: floats near 9.4e11 lie 65536
  // apart, which swallows the difference of 440.
  const struct {
    int note;
    std::int32_t index;
    const char* text;
  } cases[] = {
      {69, 8, "3960.00"},
      {0, 8, "73.58"},
      {127, 8, "112894.68"},  // in double precision throughout it would be 112894.69
      {69, 0, "440.00"},
      {69, -1, "0.00"},
      {69, -2, "-440.00"},
      {69, 2147483647, "944892805120.00"},  // the index plus one does not overflow
      {69, -2147483647 - 1, "-944892805120.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(Overtone(c.note, c.index), c.text) << c.note << " index " << c.index;
}

}  // namespace
