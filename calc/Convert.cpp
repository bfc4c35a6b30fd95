/*
 * Narrows a double to 32 bits; NaN and out-of-range values return early, because casting them is
 * undefined behaviour.
 */
#include "calc/Convert.h"

#include <cmath>
#include <limits>

namespace calc {

std::int32_t TruncateToInt32(double value) {
  using Limits = std::numeric_limits<std::int32_t>;
  if (std::isnan(value)) return 0;
  if (value <= double(Limits::min())) return Limits::min();
  if (value >= double(Limits::max())) return Limits::max();
  return std::int32_t(value);
}

}  // namespace calc
