/*
 * Checks how typed text becomes a bank number: leading spaces are skipped, digits count up to the
 * first other character, and a sign, no digits or a number above 127 gives no value.
 */
#include "calc/BankSelect.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(BankSelectTest, ANumberFrom0To127OrNothingToSend) {
  const struct {
    std::string text;
    std::optional<unsigned char> value;
  } cases[] = {
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"0", 0},
      {"127", 127},
      {"  5", 5},
      {"12abc", 12},
      {"3.9", 3},
      {"128", std::nullopt},
      {"-1", std::nullopt},
      {"+4", std::nullopt},
      {"abc", std::nullopt},
      {"99999999999999", std::nullopt},
      {"007", 7},
      {"\xD9\xA1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(calc::BankValue(c.text.c_str()), c.value) << '"' << c.text << '"';
}

}  // namespace
