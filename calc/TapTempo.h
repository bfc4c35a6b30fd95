#pragma once

#include <cstdint>
#include <string>

namespace calc {

// What a tap writes into the tempo field; the values are those of the window's one-byte flag.
// kAverage is the mean of the last taps (TapAverage.h), which TempoAfterTap does not take.
enum class TapMode : std::uint8_t { kMeanWithLast = 0, kSingleInterval = 1, kAverage = 2 };

// The microseconds from one tap to the next as a signed 32-bit count: the wrap-around
// difference of the clock's low 32 bits, which stays right when those bits wrap between the
// taps. A gap too long for 32 bits (about 36 minutes or more) counts as the longest interval
// rather than wrapping into a short or negative one.
std::int32_t TapInterval(std::int64_t last_tap, std::int64_t this_tap);

// The tempo text after a tap `interval` microseconds after the previous one: one beat per
// interval in whole milliseconds, alone or averaged with the tempo in `tempo_text`.
std::string TempoAfterTap(TapMode mode, const char* tempo_text, std::int32_t interval);

}  // namespace calc
