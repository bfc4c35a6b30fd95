#include "platform/media/PacketFrames.h"

namespace platform {
namespace {

constexpr int64 kMostOpusFrames = 5760;  // 120 ms

// Opus frame lengths in 1/48000 s: silk-only modes, hybrid modes, then the CELT-only modes.
int64 OpusFrameLength(unsigned config) {
  static constexpr int64 kSilk[] = {480, 960, 1920, 2880};
  static constexpr int64 kHybrid[] = {480, 960};
  static constexpr int64 kCelt[] = {120, 240, 480, 960};
  if (config < 12) return kSilk[config % 4];
  if (config < 16) return kHybrid[config % 2];
  return kCelt[config % 4];
}

// The bytes of the frame number before the block size, coded as in UTF-8.
size_t CodedNumberLength(uint8_t first) {
  size_t ones = 0;
  while (ones < 8 && (first & (0x80u >> ones)) != 0) ++ones;
  if (ones == 0) return 1;
  return ones == 1 || ones == 8 ? 0 : ones;
}

}  // namespace

int64 FramesInOpusPacket(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const unsigned toc = data[0];
  int64 frames = 0;
  switch (toc & 3) {
    case 0:
      frames = 1;
      break;
    case 1:
    case 2:
      frames = 2;
      break;
    default:
      if (size < 2) return 0;
      frames = data[1] & 0x3F;
  }
  const int64 length = frames * OpusFrameLength(toc >> 3);
  return length <= kMostOpusFrames ? length : 0;
}

int64 FramesInFlacFrame(const uint8_t* data, size_t size) {
  if (size < 5 || data[0] != 0xFF || (data[1] & 0xFE) != 0xF8) return 0;
  const unsigned code = data[2] >> 4;
  if (code == 1) return 192;
  if (code >= 2 && code <= 5) return int64(576) << (code - 2);
  if (code >= 8) return int64(256) << (code - 8);
  if (code != 6 && code != 7) return 0;
  // The block size minus one follows the frame number, in one byte or two.
  const size_t at = 4 + CodedNumberLength(data[4]);
  if (at == 4 || at + (code == 7 ? 2 : 1) > size) return 0;
  const int64 stored = code == 6 ? data[at] : (int64(data[at]) << 8 | data[at + 1]);
  return stored + 1;
}

int64 FramesStatedInAlacFrame(const uint8_t* data, size_t size) {
  // Element type (3 bits), instance tag (4), 12 unused bits, then the flag of a stated length;
  // the 32-bit length follows three bits later.
  if (size < 7 || (data[2] & 0x10) == 0) return 0;
  uint64_t bits = 0;
  for (size_t i = 0; i < 7; ++i) bits = bits << 8 | data[i];
  return int64((bits >> 1) & 0xFFFFFFFFu);
}

int64 WmaFrameLength(int version, int64 rate) {
  if (rate <= 16000) return 512;
  if (rate <= 22050 || (rate <= 32000 && version == 1)) return 1024;
  return 2048;
}

}  // namespace platform
