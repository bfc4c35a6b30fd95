/*
 * Checks the conversion between a tempo text and note lengths in milliseconds, in both directions.
 * NoteLengthsForTempo fills all 19 rows from one tempo, and TempoForNoteLength takes a row and a
 * length back to a tempo. Both take and give text, so the tests also cover how partial, empty and
 * extreme input is read.
 */
#include "calc/NoteLength.h"

#include <gtest/gtest.h>

#include "calc/NumberText.h"

namespace {

// Rows: 0 whole, 1-6 straight half..64th, 7-12 dotted half..64th, 13-18 triplet half..64th.
struct TempoCase {
  const char* tempo;
  calc::NoteLengthTexts lengths;
};

// A quarter at 120 is 60000 / 120 = 500 ms; dotted rows are 1.5 times and triplet rows two thirds
// of the straight length, so the halves are 1000, 1500 and 666.67. The three tempo texts read as
// the same number and must give identical rows.
const TempoCase kTempoCases[] = {
    {"120",
     {"2000.00", "1000.00", "500.00", "250.00", "125.00", "62.50", "31.25", "1500.00", "750.00", "375.00", "187.50",
      "93.75", "46.88", "666.67", "333.33", "166.67", "83.33", "41.67", "20.83"}},
    {"120.00",
     {"2000.00", "1000.00", "500.00", "250.00", "125.00", "62.50", "31.25", "1500.00", "750.00", "375.00", "187.50",
      "93.75", "46.88", "666.67", "333.33", "166.67", "83.33", "41.67", "20.83"}},
    {"120abc",
     {"2000.00", "1000.00", "500.00", "250.00", "125.00", "62.50", "31.25", "1500.00", "750.00", "375.00", "187.50",
      "93.75", "46.88", "666.67", "333.33", "166.67", "83.33", "41.67", "20.83"}},
};

TEST(NoteLengthTest, TempoGivesEveryLength) {
  for (const TempoCase& c : kTempoCases) EXPECT_EQ(calc::NoteLengthsForTempo(c.tempo), c.lengths) << c.tempo;
}

// Serves both directions: length is the expected result when the tempo is given, and the input
// when the tempo is sought.
struct RowCase {
  const char* tempo;
  int row;
  const char* length;
};

TEST(NoteLengthTest, SingleLengthsAtOtherTempos) {
  const RowCase cases[] = {
      {"100", 0, "2400.00"},   {"100", 6, "37.50"},     {"100", 12, "56.25"},    {"100", 16, "100.00"},
      {"90", 7, "2000.00"},    {"90", 13, "888.89"},    {"194.49", 1, "617.00"}, {"194.49", 2, "308.50"},
      {"194.49", 7, "925.50"}, {"194.49", 18, "12.85"}, {"-120", 0, "-2000.00"},
  };
  for (const RowCase& c : cases)
    EXPECT_EQ(calc::NoteLengthsForTempo(c.tempo)[size_t(c.row)], c.length) << c.tempo << " row " << c.row;
}

TEST(NoteLengthTest, LengthGivesTempo) {
  // A length already rounded to two decimals does not lead back exactly: the dotted 64th at 120 is
  // 46.875 ms, and reading it as 46.88 gives 5625 / 46.88 = 119.99.
  const RowCase cases[] = {
      {"120.00", 1, "1000"},    {"194.49", 0, "1234"},   {"120.00", 8, "750"},
      {"120.00", 14, "333.33"}, {"120.02", 18, "20.83"}, {"119.99", 12, "46.88"},
  };
  for (const RowCase& c : cases)
    EXPECT_EQ(calc::TempoForNoteLength(c.row, c.length), c.tempo) << c.length << " in row " << c.row;
}

TEST(NoteLengthTest, DivisionByZeroShowsNoValueAndReadsBackAsZero) {
  // The last text is so small that dividing by it exceeds the float range, so it ends like a true
  // zero.
  for (const char* tempo : {"", "0", "abc", "-0", "0.0000000000000000000000000000000000000000001"}) {
    for (const std::string& length : calc::NoteLengthsForTempo(tempo)) EXPECT_EQ(length, calc::kNoValueText) << tempo;
  }
  for (int row : {0, 7, 13}) EXPECT_EQ(calc::TempoForNoteLength(row, "0"), calc::kNoValueText);
  // The no-value text in the tempo field gives the no-value text again, not a number.
  for (const std::string& length : calc::NoteLengthsForTempo(calc::kNoValueText)) EXPECT_EQ(length, calc::kNoValueText);
}

TEST(NoteLengthTest, HostileTempoTextsGiveDefinedTexts) {
  const std::string ten_thousand_digits(10000, '9');
  // Texts too large for a float read as infinity, which makes the length 0, with the sign kept.
  // 1e-40 is a valid float, but 240000 / 1e-40 is not. Hexadecimal is accepted: 0x1p3 is 8, and
  // 240000 / 8 = 30000.
  const struct {
    std::string tempo;
    const char* whole;
  } cases[] = {
      {"nan", calc::kNoValueText},
      {"inf", "0.00"},
      {"1e400", "0.00"},
      {"-inf", "-0.00"},
      {ten_thousand_digits, "0.00"},
      {"1e-40", calc::kNoValueText},
      {"0x1p3", "30000.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(calc::NoteLengthsForTempo(c.tempo.c_str())[0], c.whole) << c.tempo;
}

}  // namespace
