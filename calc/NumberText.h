#pragma once

#include <cstdint>
#include <string>

namespace calc {

// What every field shows for a result without a finite value, such as a length at tempo 0.
// It reads back as 0, so a recomputation from it gives the same text again.
inline constexpr const char* kNoValueText = "---";

// A field's text read as a 32-bit float, as atof reads it in the C locale, except that a comma
// between digits is the decimal mark too ("5,333" is 5.333); text that does not begin with a
// number reads as 0.
float ReadReal(const char* text);

// A field's text read as a whole number in decimal, as atoi reads it (" 12x" is 12, "abc" is 0),
// with numbers beyond the 32-bit range saturating at its ends.
std::int32_t ReadInteger(const char* text);

// A field's text read as ReadReal reads it and truncated toward zero: "1.9" is 1, "-2.5" is -2.
std::int32_t ReadTruncated(const char* text);

// Two decimals, rounded to nearest: 120 is "120.00".
std::string RealText(float value);

// Truncated toward zero to a 32-bit integer, in decimal: beyond that range it saturates, and a
// value that is not finite shows kNoValueText.
std::string IntegerText(double value);

}  // namespace calc
