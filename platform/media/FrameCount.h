#pragma once

#include <optional>

#include "platform/support/SupportDefs.h"

// Checked arithmetic for the counts a file states: a value no real file holds is found out
// instead of wrapping around.
namespace platform {

// No codec puts more frames in one packet (a FLAC frame holds up to 65535, an APE frame 294912).
inline constexpr int64 kMostFramesInAPacket = int64(1) << 19;
// No codec codes more frames in a byte of the file (a silent FLAC frame: 65535 in 13 bytes).
inline constexpr int64 kMostFramesInAByte = 8192;
// Frame rates and channel counts beyond any coding's (DSD512 is read as 2822400 frames a second).
inline constexpr int64 kHighestFrameRate = int64(1) << 23;
inline constexpr int64 kMostChannels = 1024;

// TICKS of NUM/DEN seconds each as frames at RATE, rounded to the nearest; none when a value
// is not positive where it must be, or the result is negative or beyond 63 bits.
std::optional<int64> FramesOfTicks(int64 ticks, int64 num, int64 den, int64 rate);

// FRAMES at RATE in microseconds, rounded to the nearest; none beyond 63 bits.
std::optional<int64> MicrosecondsOfFrames(int64 frames, int64 rate);

// TOTAL + FRAMES, or none when the sum leaves 63 bits; FRAMES may be negative.
std::optional<int64> AddFrames(int64 total, int64 frames);

}  // namespace platform
