#include "calc/TapTempo.h"

#include <limits>

#include "calc/Convert.h"
#include "calc/NoteLength.h"
#include "calc/NumberText.h"

namespace calc {

std::int32_t TapInterval(std::int64_t last_tap, std::int64_t this_tap) {
  using Limits = std::numeric_limits<std::int32_t>;
  // The distance between the two clock values, in unsigned arithmetic, never wraps, however far
  // apart they are. Where it fits in 32 bits it is exactly the wrap-around difference of the
  // low 32 bits.
  const bool forward = this_tap >= last_tap;
  const std::uint64_t distance =
      forward ? std::uint64_t(this_tap) - std::uint64_t(last_tap) : std::uint64_t(last_tap) - std::uint64_t(this_tap);
  if (forward) return distance > std::uint64_t(Limits::max()) ? Limits::max() : std::int32_t(distance);
  return distance > std::uint64_t(Limits::max()) + 1 ? Limits::min() : std::int32_t(-std::int64_t(distance));
}

std::string TempoAfterTap(TapMode mode, const char* tempo_text, std::int32_t interval) {
  float old_tempo = ReadReal(tempo_text);
  std::int32_t whole_ms = TruncateToInt32(interval * 0.001);
  auto single = float(kWholeNoteMsAtOneBpm / (float(whole_ms) * 4.0));
  auto mean = float((old_tempo + single) * 0.5);
  return RealText(mode == TapMode::kSingleInterval ? single : mean);
}

}  // namespace calc
