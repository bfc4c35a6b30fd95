#include "calc/TapTempo.h"

#include <limits>

#include "calc/Convert.h"
#include "calc/NoteLength.h"
#include "calc/NumberText.h"

namespace calc {

std::int32_t TapInterval(std::int64_t last_tap, std::int64_t this_tap) {
  using Limits = std::numeric_limits<std::int32_t>;
  // Unsigned subtraction: defined for any clock values. Where the gap fits in 32 bits it is
  // exactly the wrap-around difference of the low 32 bits.
  auto gap = std::int64_t(std::uint64_t(this_tap) - std::uint64_t(last_tap));
  if (gap > Limits::max()) return Limits::max();
  if (gap < Limits::min()) return Limits::min();
  return std::int32_t(gap);
}

std::string TempoAfterTap(TapMode mode, const char* tempo_text, std::int32_t interval) {
  float old_tempo = ReadReal(tempo_text);
  std::int32_t whole_ms = TruncateToInt32(interval * 0.001);
  auto single = float(kWholeNoteMsAtOneBpm / (float(whole_ms) * 4.0));
  auto mean = float((old_tempo + single) * 0.5);
  return RealText(mode == TapMode::kSingleInterval ? single : mean);
}

}  // namespace calc
