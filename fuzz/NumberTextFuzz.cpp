// Any text read as a field reads it, and the value written back.
#include <cctype>
#include <cmath>
#include <cstring>

#include "calc/Convert.h"
#include "calc/NumberText.h"
#include "fuzz/FuzzSupport.h"
#include "tests/NumberShape.h"

namespace {

// The text starts (after spaces and a sign) with decimal digits that no fraction (after a point
// or a comma), exponent or hexadecimal prefix follows: read as an integer or as a real, it is the
// same whole number.
bool IsPlainWholeNumber(const char* text) {
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  if (*text == '+' || *text == '-') ++text;
  if (!std::isdigit(static_cast<unsigned char>(*text))) return false;
  while (std::isdigit(static_cast<unsigned char>(*text))) ++text;
  return std::strchr(".,eExXpP", *text) == nullptr || *text == '\0';
}

// The text up to the first character after spaces, a sign and decimal digits, when that is a
// comma with a digit after it: the position of the comma, else npos.
size_t DecimalComma(const std::string& text) {
  size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const size_t digits = at;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  const bool comma =
      at > digits && at + 1 < text.size() && text[at] == ',' && std::isdigit(static_cast<unsigned char>(text[at + 1]));
  return comma ? at : std::string::npos;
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
  // A comma after a whole number reads as a point would; truncation toward zero never moves a
  // value away from zero.
  std::string pointed = input.substr(0, std::strlen(text));
  if (const size_t comma = DecimalComma(pointed); comma != std::string::npos) {
    pointed[comma] = '.';
    FUZZ_CHECK(calc::ReadReal(pointed.c_str()) == real ||
               (std::isnan(real) && std::isnan(calc::ReadReal(pointed.c_str()))));
  }
  const double value = std::atof(pointed.c_str());
  if (!std::isnan(value)) FUZZ_CHECK(std::fabs(double(truncated)) <= std::fabs(value));
  return 0;
}
