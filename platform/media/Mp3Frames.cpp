#include "platform/media/Mp3Frames.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/media/Id3v2Tags.h"
#include "platform/media/Mp3FrameHeader.h"
#include "platform/media/Mp3FrameWalk.h"

namespace platform {
namespace {

// Enough to find the first frame and the header of the second.
constexpr size_t kFirstBlock = 68 * 1024;
// How far past the ID3v2 tags the demuxer looks for the first frame.
constexpr size_t kFirstFrameSearch = 64 * 1024;
// The demuxer starts at the first frame that shares these bits with the next: version, layer,
// rate, channel mode, copyright, original and emphasis.
constexpr uint32 kFirstPairBits = 0xFFFE0CCF;
// What every frame shares with the first: version, layer, whether it has a checksum, rate, and
// the bit rate, as the packet count averages the rates of a stream into the one it reports.
constexpr uint32 kStreamBits = 0xFFFFFC00;
// Tags longer than this after the last frame are left to the packet count.
constexpr int64 kLongestTags = 64 * 1024;
constexpr size_t kId3v1Size = 128;
constexpr size_t kApeFooterSize = 32;

// Where the first thing that the demuxer or its parser might take for a frame header (the 11
// bits of a frame's sync word) starts in BYTES; SIZE when nothing does.
size_t FirstSync(const uint8_t* bytes, size_t size) {
  for (size_t at = 0; at + 1 < size; ++at)
    if (bytes[at] == 0xFF && (bytes[at + 1] & 0xE0) == 0xE0) return at;
  return size;
}

// Whether the first frame may be an Info, Xing or VBRI tag, which the demuxer reads as such.
bool MayBeTagFrame(const uint8_t* frame, size_t size, const Mp3FrameHeader& header) {
  const size_t xing = 4 + header.side_info;
  const size_t vbri = 4 + 32;
  return size < vbri + 4 || size < xing + 4 || std::memcmp(frame + xing, "Xing", 4) == 0 ||
         std::memcmp(frame + xing, "Info", 4) == 0 || std::memcmp(frame + vbri, "VBRI", 4) == 0;
}

// Whether the packet count drops all that follows the last frame at END: nothing, or tags
// that its parser neither takes for a frame nor counts as one.
bool EndsWithDroppedTags(const FileBytes& file, int64 end) {
  const int64 left = file.Size() - end;
  if (left == 0) return true;
  if (left > kLongestTags) return false;
  const std::vector<uint8_t> tags = file.Read(end, size_t(left));
  if (int64(tags.size()) != left || FirstSync(tags.data(), tags.size()) != tags.size()) return false;
  return (tags.size() >= kId3v1Size && std::memcmp(tags.data(), "TAG", 3) == 0) ||
         (tags.size() >= kApeFooterSize && std::memcmp(tags.data(), "APETAGEX", 8) == 0);
}

}  // namespace

std::optional<int64> Mp3WalkedFrames(const FileBytes& file) {
  const std::optional<int64> tags_end = AfterId3v2Tags(file);
  if (!tags_end) return std::nullopt;
  std::vector<uint8_t> block(kFirstBlock);
  const int64 block_at = *tags_end;
  const size_t filled = file.ReadInto(block_at, block.data(), block.size());
  // The demuxer skips bytes before the first frame; none of them may look like one.
  const size_t searched = std::min(filled, kFirstFrameSearch);
  const size_t skipped = FirstSync(block.data(), searched);
  if (skipped == searched || skipped + 4 > filled) return std::nullopt;
  const std::optional<Mp3FrameHeader> first = ParseMp3FrameHeader(block.data() + skipped);
  if (!first || MayBeTagFrame(block.data() + skipped, filled - skipped, *first)) return std::nullopt;

  const size_t second = skipped + size_t(first->size);
  if (second + 4 > filled || (BigEndian32(block.data() + second) & kFirstPairBits) != (first->word & kFirstPairBits))
    return std::nullopt;
  const std::optional<Mp3FrameRun> run =
      WalkMp3Frames(file, block_at + int64(skipped), file.Size(), *first, kStreamBits);
  if (!run || run->frames < 2 || run->frames > std::numeric_limits<int64>::max() / first->frames ||
      !EndsWithDroppedTags(file, run->end))
    return std::nullopt;
  return run->frames * first->frames;
}

}  // namespace platform
