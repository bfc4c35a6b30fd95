#include "calc/NumberText.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace calc {

float ReadReal(const char* text) { return text != nullptr ? float(std::atof(text)) : 0.0f; }

std::int32_t ReadInteger(const char* text) {
  if (text == nullptr) return 0;
  long long value = std::strtoll(text, nullptr, 10);  // saturates at its own limits
  return std::int32_t(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

std::string RealText(float value) {
  if (!std::isfinite(value)) return kNoValueText;
  char buffer[64];  // the largest float has 39 digits before the point
  std::snprintf(buffer, sizeof buffer, "%.2f", double(value));
  return buffer;
}

}  // namespace calc
