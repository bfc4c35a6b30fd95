/*
 * Walks the chunks that follow a WAV file's 12-byte RIFF header until it meets the data chunk, and
 * counts frames only when that chunk's size field is all ones.
 */
#include "platform/media/WavLength.h"

#include <cstring>

namespace platform {
namespace {

constexpr uint32 kUnknownSize = 0xFFFFFFFF;
constexpr int kMostChunksBeforeData = 64;

}  // namespace

std::optional<int64> OverflowingWavFrames(const FileBytes& file, int64 frame_bytes) {
  const std::vector<uint8_t> riff = file.Read(0, 12);
  if (frame_bytes <= 0 || riff.size() < 12 || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
      std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  int64 position = 12;
  for (int chunk = 0; chunk < kMostChunksBeforeData; ++chunk) {
    const std::vector<uint8_t> header = file.Read(position, 8);
    if (header.size() < 8) return std::nullopt;
    const uint32 size = LittleEndian32(header.data() + 4);
    if (std::memcmp(header.data(), "data", 4) == 0) {
      if (size != kUnknownSize) return std::nullopt;
      const int64 data = position + 8;
      // The division drops a last part frame: 1003 bytes of data at 4 bytes a frame give 250
      // frames. A header that ends exactly at the end of the file gives 0 frames, not none.
      return data <= file.Size() ? std::optional<int64>((file.Size() - data) / frame_bytes) : std::nullopt;
    }
    // Chunks are padded to an even size.
    position += 8 + int64(size) + (size & 1);
  }
  return std::nullopt;
}

}  // namespace platform
