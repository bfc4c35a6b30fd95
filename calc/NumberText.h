#pragma once

#include <cstdint>
#include <string>

namespace calc {

// What every field shows for a result without a finite value, such as a length at tempo 0.
// It reads back as 0, so a recomputation from it gives the same text again.
inline constexpr const char* kNoValueText = "---";

// A field's text read as a 32-bit float; text that does not begin with a number reads as 0.
float ReadReal(const char* text);

// A field's text read as a 32-bit integer the way atoi reads it, except that a number beyond
// the range gives the nearest end of it instead of an undefined value.
std::int32_t ReadInteger(const char* text);

// Two decimals, rounded to nearest: 120 is "120.00".
std::string RealText(float value);

}  // namespace calc
