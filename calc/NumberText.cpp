#include "calc/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "calc/Convert.h"

namespace calc {

float ReadReal(const char* text) { return text != nullptr ? float(std::atof(text)) : 0.0f; }

std::int32_t ReadInteger(const char* text) {
  if (text == nullptr) return 0;
  using Limits = std::numeric_limits<std::int32_t>;
  // strtoll saturates at its own range where atoi would be undefined.
  return std::int32_t(std::clamp<long long>(std::strtoll(text, nullptr, 10), Limits::min(), Limits::max()));
}

std::int32_t ReadTruncated(const char* text) { return TruncateToInt32(text != nullptr ? std::atof(text) : 0.0); }

std::string RealText(float value) {
  if (!std::isfinite(value)) return kNoValueText;
  char buffer[64];  // the largest float has 39 digits before the point
  std::snprintf(buffer, sizeof buffer, "%.2f", double(value));
  return buffer;
}

std::string IntegerText(double value) {
  if (!std::isfinite(value)) return kNoValueText;
  return std::to_string(TruncateToInt32(value));
}

}  // namespace calc
