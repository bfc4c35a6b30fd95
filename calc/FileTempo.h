#pragma once

#include <cstdint>
#include <string>

namespace calc {

// The tempo at which `bars` bars of four beats last an audio file's duration in microseconds,
// each step narrowed to a 32-bit float as the import shows it.
float TempoOfFile(std::int64_t microseconds, float bars);

// A duration in microseconds as seconds with two decimals.
std::string SecondsText(std::int64_t microseconds);

// A bit rate in kilobits per second: "128kbps" for exactly 128, otherwise two decimals without a
// unit ("192.00").
std::string BitRateText(float bits_per_second);

}  // namespace calc
