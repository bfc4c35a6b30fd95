// Any text read as a field reads it, and the value written back.
#include <cctype>
#include <cmath>
#include <cstring>

#include "calc/Convert.h"
#include "calc/NumberText.h"
#include "fuzz/FuzzSupport.h"
#include "tests/NumberShape.h"

namespace {

// The text starts (after spaces and a sign) with decimal digits that no fraction, exponent or
// hexadecimal prefix follows: read as an integer or as a real, it is the same whole number.
bool IsPlainWholeNumber(const char* text) {
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  if (*text == '+' || *text == '-') ++text;
  if (!std::isdigit(static_cast<unsigned char>(*text))) return false;
  while (std::isdigit(static_cast<unsigned char>(*text))) ++text;
  return std::strchr(".eExXpP", *text) == nullptr || *text == '\0';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const char* text = input.c_str();

  const float real = calc::ReadReal(text);
  const std::string shown = calc::RealText(real);
  FUZZ_CHECK(IsNumberOrNoValue(shown));
  FUZZ_CHECK((shown == calc::kNoValueText) == !std::isfinite(real));
  if (std::isfinite(real)) {
    // Two decimals, rounded to nearest: reading the text back is off by half a hundredth at
    // most, plus the float's own rounding.
    const float back = calc::ReadReal(shown.c_str());
    FUZZ_CHECK(fuzz::Near(back, real, 0.005, 0x1p-23));
    FUZZ_CHECK(calc::RealText(back) == shown);
  }

  const std::string whole = calc::IntegerText(real);
  FUZZ_CHECK(IsNumberOrNoValue(whole));
  FUZZ_CHECK(whole.find('.') == std::string::npos);
  FUZZ_CHECK((whole == calc::kNoValueText) == !std::isfinite(real));
  if (std::isfinite(real)) FUZZ_CHECK(calc::ReadInteger(whole.c_str()) == calc::TruncateToInt32(real));

  const std::int32_t integer = calc::ReadInteger(text);
  const std::int32_t truncated = calc::ReadTruncated(text);
  if (IsPlainWholeNumber(text)) FUZZ_CHECK(integer == truncated);
  FUZZ_CHECK(calc::ReadInteger(std::to_string(integer).c_str()) == integer);
  // Truncation toward zero never moves a value away from zero.
  const double value = std::atof(text);
  if (!std::isnan(value)) FUZZ_CHECK(std::fabs(double(truncated)) <= std::fabs(value));
  return 0;
}
