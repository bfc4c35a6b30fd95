#include "platform/media/OggLength.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace platform {
namespace {

constexpr size_t kPageHeader = 27;
constexpr size_t kMostSegments = 255;
constexpr uint8_t kContinued = 1;
constexpr uint8_t kFirstPage = 2;
constexpr uint8_t kLastPage = 4;
// The codec headers of a stream do not take more pages than this.
constexpr int kMostHeaderPages = 64;

constexpr std::array<uint32, 256> kCrcTable = [] {
  std::array<uint32, 256> table{};
  for (uint32 i = 0; i < 256; ++i) {
    uint32 crc = i << 24;
    for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    table[i] = crc;
  }
  return table;
}();

struct Page {
  int64 offset = 0;
  uint8_t flags = 0;
  int64 granule = 0;
  uint32 serial = 0;
  uint32 sequence = 0;
  std::vector<uint8_t> segments;
  int64 body = 0;

  int64 BodyOffset() const { return offset + int64(kPageHeader + segments.size()); }
  int64 End() const { return BodyOffset() + body; }
};

std::optional<Page> ReadPage(const FileBytes& file, int64 offset) {
  const std::vector<uint8_t> head = file.Read(offset, kPageHeader + kMostSegments);
  if (head.size() < kPageHeader || std::memcmp(head.data(), "OggS", 4) != 0 || head[4] != 0) return std::nullopt;
  const size_t count = head[26];
  if (count == 0 || head.size() < kPageHeader + count) return std::nullopt;
  Page page;
  page.offset = offset;
  page.flags = head[5];
  page.granule = int64(uint64(LittleEndian32(head.data() + 10)) << 32 | LittleEndian32(head.data() + 6));
  page.serial = LittleEndian32(head.data() + 14);
  page.sequence = LittleEndian32(head.data() + 18);
  page.segments.assign(head.begin() + kPageHeader, head.begin() + std::ptrdiff_t(kPageHeader + count));
  for (uint8_t size : page.segments) page.body += size;
  if (page.End() > file.Size()) return std::nullopt;
  return page;
}

// The page's body, when its checksum holds.
std::optional<std::vector<uint8_t>> CheckedBody(const FileBytes& file, const Page& page) {
  std::vector<uint8_t> bytes = file.Read(page.offset, size_t(page.End() - page.offset));
  if (int64(bytes.size()) != page.End() - page.offset) return std::nullopt;
  const uint32 stored = LittleEndian32(bytes.data() + 22);
  uint32 crc = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const uint8_t byte = i >= 22 && i < 26 ? 0 : bytes[i];
    crc = crc << 8 ^ kCrcTable[(crc >> 24 ^ byte) & 0xFF];
  }
  if (crc != stored) return std::nullopt;
  bytes.erase(bytes.begin(), bytes.begin() + std::ptrdiff_t(page.BodyOffset() - page.offset));
  return bytes;
}

bool Starts(const std::vector<uint8_t>& packet, const char* magic, size_t size) {
  return packet.size() >= size && std::memcmp(packet.data(), magic, size) == 0;
}

// The header packets a stream starts with: Vorbis' identification, comment and set-up headers,
// Opus' head and tags. Zero for another codec.
size_t HeaderPackets(const std::vector<uint8_t>& first) {
  if (Starts(first, "\x01vorbis", 7)) return 3;
  if (Starts(first, "OpusHead", 8)) return 2;
  return 0;
}

bool IsHeader(const std::vector<uint8_t>& packet, size_t index, size_t headers) {
  static const char* const kVorbis[] = {"\x01vorbis", "\x03vorbis", "\x05vorbis"};
  static const char* const kOpus[] = {"OpusHead", "OpusTags"};
  return headers == 3 ? Starts(packet, kVorbis[index], 7) : Starts(packet, kOpus[index], 8);
}

// Walks the pages of the one stream in order, checking that each follows the one before it.
class PageWalk {
 public:
  explicit PageWalk(const FileBytes& file) : file_(file) {}

  // The next page, or none when there is none in its place.
  std::optional<Page> Next() {
    std::optional<Page> page = ReadPage(file_, end_);
    if (!page || (page->flags & ~(kContinued | kFirstPage | kLastPage)) != 0 ||
        ((page->flags & kFirstPage) != 0) != (end_ == 0) ||
        ((page->flags & kLastPage) != 0) != (page->End() == file_.Size()) ||
        ((page->flags & kContinued) != 0) != in_packet_ ||
        (end_ > 0 && (page->serial != serial_ || page->sequence != sequence_ + 1)))
      return std::nullopt;
    bool packet_ends = false;
    for (uint8_t size : page->segments) {
      // A packet without bytes, which FFmpeg's Opus reading takes for an error.
      if (!in_packet_ && size == 0) return std::nullopt;
      in_packet_ = size == 255;
      packet_ends = packet_ends || !in_packet_;
    }
    // A page on which no packet ends has no position; the others' positions only grow.
    if (packet_ends ? page->granule < granule_ : page->granule != -1) return std::nullopt;
    if (packet_ends) granule_ = page->granule;
    serial_ = page->serial;
    sequence_ = page->sequence;
    end_ = page->End();
    return page;
  }

  bool AtEnd() const { return end_ == file_.Size() && !in_packet_; }
  bool InPacket() const { return in_packet_; }

 private:
  const FileBytes& file_;
  int64 end_ = 0;
  bool in_packet_ = false;
  int64 granule_ = 0;
  uint32 serial_ = 0;
  uint32 sequence_ = 0;
};

// Reads the header pages, which must end with the last header packet: the number of header
// packets, or zero when they are not in their place.
size_t ReadHeaders(const FileBytes& file, PageWalk& walk) {
  std::vector<uint8_t> packet;
  size_t headers = 0;
  size_t done = 0;
  for (int pages = 0; pages < kMostHeaderPages; ++pages) {
    const std::optional<Page> page = walk.Next();
    if (!page) return 0;
    const std::optional<std::vector<uint8_t>> body = CheckedBody(file, *page);
    if (!body) return 0;
    auto at = body->begin();
    for (uint8_t size : page->segments) {
      packet.insert(packet.end(), at, at + size);
      at += size;
      if (size == 255) continue;
      if (done == 0) headers = HeaderPackets(packet);
      if (headers == 0 || done == headers || !IsHeader(packet, done, headers)) return 0;
      ++done;
      packet.clear();
    }
    // The first page holds the first header alone; audio starts on a page of its own.
    if (pages == 0 && (done != 1 || walk.InPacket())) return 0;
    if (done == headers && !walk.InPacket()) return walk.AtEnd() ? 0 : headers;
  }
  return 0;
}

}  // namespace

std::optional<int64> OggAudioBytes(const FileBytes& file) {
  PageWalk walk(file);
  const size_t headers = ReadHeaders(file, walk);
  if (headers == 0) return std::nullopt;
  int64 bytes = 0;
  for (bool first = true; !walk.AtEnd(); first = false) {
    const std::optional<Page> page = walk.Next();
    if (!page) return std::nullopt;
    // The first and the last audio page are read whole: where the stream's time starts and ends.
    if (first || walk.AtEnd()) {
      const std::optional<std::vector<uint8_t>> body = CheckedBody(file, *page);
      // A Vorbis audio packet's first bit is clear; a set one would be one more header.
      if (!body || (first && headers == 3 && ((*body)[0] & 1) != 0)) return std::nullopt;
    }
    bytes += page->body;
  }
  return bytes;
}

}  // namespace platform
