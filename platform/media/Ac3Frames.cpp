#include "platform/media/Ac3Frames.h"

namespace platform {
namespace {

constexpr size_t kFramesToSee = 4;

// AC-3 frame lengths in 16-bit words by the frame size code, at 48000 frames a second; those at
// 32000 are half as long again, those at 44100 in between (one word more for odd codes).
constexpr uint16_t kWordsAt48k[19] = {64,  80,  96,  112, 128, 160, 192,  224,  256, 320,
                                      384, 448, 512, 640, 768, 896, 1024, 1152, 1280};
constexpr uint16_t kWordsAt44k[19] = {69,  87,  104, 121, 139, 174, 208,  243,  278, 348,
                                      417, 487, 557, 696, 835, 975, 1114, 1253, 1393};

// The bytes of the frame at DATA, or 0 when none starts there.
size_t FrameLength(const uint8_t* data, size_t size) {
  if (size < 6 || data[0] != 0x0B || data[1] != 0x77) return 0;
  const unsigned version = data[5] >> 3;
  if (version > 10 && version <= 16) {
    // E-AC-3 states its length in words, less one.
    return ((size_t(data[2] & 0x07) << 8 | data[3]) + 1) * 2;
  }
  if (version > 8) return 0;
  const unsigned rate = data[4] >> 6;
  const unsigned code = data[4] & 0x3F;
  if (code >= 38 || rate == 3) return 0;
  const size_t words = rate == 0   ? kWordsAt48k[code / 2]
                       : rate == 1 ? kWordsAt44k[code / 2] + (code & 1)
                                   : size_t(kWordsAt48k[code / 2]) * 3 / 2;
  return words * 2;
}

}  // namespace

bool StartsWithAc3Frames(const uint8_t* data, size_t size, bool whole) {
  size_t at = 0;
  for (size_t frames = 0; frames < kFramesToSee; ++frames) {
    if (whole && at == size && frames > 0) return true;
    const size_t length = FrameLength(data + at, size - at);
    if (length == 0 || length > size - at) return false;
    at += length;
  }
  return true;
}

}  // namespace platform
