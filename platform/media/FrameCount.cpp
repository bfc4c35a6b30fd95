#include "platform/media/FrameCount.h"

#include <limits>

namespace platform {
namespace {

using Wide = __int128;

std::optional<int64> Narrow(Wide value) {
  if (value < 0 || value > std::numeric_limits<int64>::max()) return std::nullopt;
  return int64(value);
}

// A / B rounded to the nearest, for A >= 0 and B > 0.
Wide DivideRounded(Wide a, Wide b) { return (a + b / 2) / b; }

}  // namespace

std::optional<int64> FramesOfTicks(int64 ticks, int64 num, int64 den, int64 rate) {
  if (ticks < 0 || num <= 0 || den <= 0 || rate <= 0) return std::nullopt;
  // At most 2^63 * 2^31 * 2^63: within 127 bits only when the time base and rate are 32-bit.
  if (num > std::numeric_limits<int32>::max() || rate > std::numeric_limits<int32>::max()) return std::nullopt;
  return Narrow(DivideRounded(Wide(ticks) * num * rate, den));
}

std::optional<int64> MicrosecondsOfFrames(int64 frames, int64 rate) {
  if (frames < 0 || rate <= 0) return std::nullopt;
  return Narrow(DivideRounded(Wide(frames) * 1000000, rate));
}

std::optional<int64> AddFrames(int64 total, int64 frames) {
  int64 sum = 0;
  if (__builtin_add_overflow(total, frames, &sum)) return std::nullopt;
  return sum;
}

}  // namespace platform
