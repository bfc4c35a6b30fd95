#include "platform/media/Id3v2Tags.h"

#include <cstring>

namespace platform {
namespace {

constexpr size_t kHeaderSize = 10;
constexpr uint8_t kFooterFlag = 0x10;

// What the demuxer takes for a tag's header: the magic, a version, and a size of 7-bit bytes.
bool IsTagHeader(const std::vector<uint8_t>& header) {
  return header.size() == kHeaderSize && std::memcmp(header.data(), "ID3", 3) == 0 && header[3] != 0xFF &&
         header[4] != 0xFF && ((header[6] | header[7] | header[8] | header[9]) & 0x80) == 0;
}

}  // namespace

std::optional<int64> AfterId3v2Tags(const FileBytes& file) {
  int64 offset = 0;
  for (;;) {
    const std::vector<uint8_t> header = file.Read(offset, kHeaderSize);
    if (!IsTagHeader(header)) return offset;
    if ((header[5] & kFooterFlag) != 0) return std::nullopt;
    offset +=
        int64(kHeaderSize) + (int64(header[6]) << 21 | int64(header[7]) << 14 | int64(header[8]) << 7 | header[9]);
    if (offset >= file.Size()) return std::nullopt;
  }
}

}  // namespace platform
