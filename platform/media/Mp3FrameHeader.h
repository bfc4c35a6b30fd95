#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/support/SupportDefs.h"

namespace platform {

// A Layer III frame header.
struct Mp3FrameHeader {
  uint32 word;    // all its bits
  uint32 stream;  // the bits that stay the same throughout a stream: version, layer, rate
  bool mono;
  int64 rate;      // in Hz
  int64 bit_rate;  // in bit/s
  int64 size;
  int64 frames;
  size_t side_info;
  int64 unpadded;  // the size without padding
};

// The header in the 4 BYTES, or none when they are not a Layer III frame's with a stated bit
// rate (a free-format stream's frames state none).
std::optional<Mp3FrameHeader> ParseMp3FrameHeader(const uint8_t* bytes);

}  // namespace platform
