/*
 * Checks the names of the 128 programs, a bank letter and two digits from 1 to 8, and their way
 * back to numbers.
 */
#include "calc/OctalName.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(OctalNameTest, NamesGoByBankGroupAndPatch) {
  const struct {
    int program;
    const char* name;
  } cases[] = {{0, "A 11"},  {7, "A 18"},   {8, "A 21"}, {63, "A 88"}, {64, "B 11"},
               {74, "B 23"}, {127, "B 88"}, {-1, ""},    {128, ""},    {INT_MIN, ""}};
  for (const auto& c : cases) EXPECT_EQ(calc::Int2Oct(c.program), c.name) << c.program;
  for (int program = 0; program < 128; ++program)
    EXPECT_EQ(calc::Oct2Int(calc::Int2Oct(program).c_str()), program) << program;
}

TEST(OctalNameTest, ReadsOnlyTheFirstAndTheLastTwoCharacters) {
  // Digits are not limited to 1 to 8, so results can leave 0 to 127: "B 99" is 64 + 8 x 8 + 8 =
  // 136, and "A 00" is -8 - 1 = -9.
  const struct {
    const char* text;
    int program;
  } cases[] = {
      {"b 23", 74},
      {"A 19", 8},
      {"A 00", -9},
      {"B 99", 136},
      {"11", 0},
      {"x88", 63},
      {"Bank 12", 65},
      // Shorter than two characters: the missing digit reads as "1".
      {"5", 4},
      {"B", 81},
      {"", 0},
      {nullptr, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(calc::Oct2Int(c.text), c.program) << (c.text ? c.text : "null");
}

}  // namespace
