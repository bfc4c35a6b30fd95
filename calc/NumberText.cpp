#include "calc/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "calc/Convert.h"

namespace calc {

float ReadReal(const char* text) { return text != nullptr ? float(std::atof(text)) : 0.0f; }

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
