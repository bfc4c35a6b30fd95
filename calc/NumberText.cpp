#include "calc/NumberText.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "calc/Convert.h"

namespace calc {

namespace {

// Fields read and write numbers as the C locale does, whatever locale the process runs in: a
// German desktop's "," must not make "5.333" read as 5.
locale_t CLocale() {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
  return c_locale;
}

double ReadCLocale(const char* text, char** end) { return strtod_l(text, end, CLocale()); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether text up to end is spaces, a sign and decimal digits only: a whole number that a comma
// may continue with its fraction.
bool IsWholeDecimal(const char* text, const char* end) {
  while (text < end && (*text == ' ' || (*text >= '\t' && *text <= '\r'))) ++text;
  if (text < end && (*text == '+' || *text == '-')) ++text;
  return text < end && std::all_of(text, end, IsDigit);
}

// atof in the C locale, except that a comma between the digits of a whole number and its fraction
// is the decimal mark, as a comma-decimal desktop writes it: "128,5" is 128.5.
double ReadDouble(const char* text) {
  if (text == nullptr) return 0.0;
  char* end = nullptr;
  const double value = ReadCLocale(text, &end);
  if (end[0] != ',' || !IsDigit(end[1]) || !IsWholeDecimal(text, end)) return value;
  std::string pointed(text);
  pointed[std::size_t(end - text)] = '.';
  return ReadCLocale(pointed.c_str(), nullptr);
}

}  // namespace

float ReadReal(const char* text) { return float(ReadDouble(text)); }

std::int32_t ReadInteger(const char* text) {
  if (text == nullptr) return 0;
  using Limits = std::numeric_limits<std::int32_t>;
  // strtoll saturates at its own range where atoi would be undefined.
  return std::int32_t(std::clamp<long long>(strtoll_l(text, nullptr, 10, CLocale()), Limits::min(), Limits::max()));
}

std::int32_t ReadTruncated(const char* text) { return TruncateToInt32(ReadDouble(text)); }

std::string RealText(float value) {
  if (!std::isfinite(value)) return kNoValueText;
  char buffer[64];  // the largest float has 39 digits before the point
  // As printf's "%.2f" in the C locale.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, double(value), std::chars_format::fixed, 2);
  return std::string(buffer, written.ptr);
}

std::string IntegerText(double value) {
  if (!std::isfinite(value)) return kNoValueText;
  return std::to_string(TruncateToInt32(value));
}

}  // namespace calc
