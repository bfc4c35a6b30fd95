#include "platform/media/Mp3FrameWalk.h"

#include <vector>

namespace platform {
namespace {

// The file is read a block at a time: few reads even for a long file.
constexpr size_t kBlock = 256 * 1024;
constexpr uint32 kPaddingBit = 0x200;

}  // namespace

std::optional<Mp3FrameRun> WalkMp3Frames(const FileBytes& file, int64 at, int64 end, const Mp3FrameHeader& first,
                                         uint32 shared) {
  std::vector<uint8_t> block(kBlock);
  int64 block_at = at;
  size_t filled = 0;
  int64 frames = 0;
  Mp3FrameHeader known = first;
  while (at + 4 <= end) {
    if (at + 4 > block_at + int64(filled)) {
      block_at = at;
      filled = file.ReadInto(block_at, block.data(), block.size());
      if (filled < 4) return std::nullopt;
    }
    const uint32 word = BigEndian32(block.data() + (at - block_at));
    // Most frames differ from the one before at most in their padding.
    if ((word | kPaddingBit) != (known.word | kPaddingBit)) {
      const std::optional<Mp3FrameHeader> header = ParseMp3FrameHeader(block.data() + (at - block_at));
      if (!header || (header->word & shared) != (first.word & shared) || header->mono != first.mono) break;
      known = *header;
    }
    const int64 size = known.unpadded + ((word & kPaddingBit) != 0);
    if (size > end - at) return std::nullopt;
    at += size;
    ++frames;
  }
  return Mp3FrameRun{frames, at};
}

}  // namespace platform
