#pragma once

#include <cstdint>

namespace calc {

// A float truncated toward zero to a 32-bit integer, with a defined result where C++ has none:
// NaN gives 0, values beyond the range give the nearest end of it.
std::int32_t TruncateToInt32(double value);

}  // namespace calc
