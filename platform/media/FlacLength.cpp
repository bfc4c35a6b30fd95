#include "platform/media/FlacLength.h"

#include <cstring>

namespace platform {
namespace {

constexpr int kMostMetadataBlocks = 1024;
// More than a frame of the longest block at the highest resolution compresses to, in practice.
constexpr size_t kTail = 256 * 1024;

uint8_t Crc8(const uint8_t* bytes, size_t size) {
  uint8_t crc = 0;
  for (size_t i = 0; i < size; ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) crc = uint8_t(crc & 0x80 ? (crc << 1) ^ 0x07 : crc << 1);
  }
  return crc;
}

uint16_t Crc16(const uint8_t* bytes, size_t size) {
  uint16_t crc = 0;
  for (size_t i = 0; i < size; ++i) {
    crc = uint16_t(crc ^ (bytes[i] << 8));
    for (int bit = 0; bit < 8; ++bit) crc = uint16_t(crc & 0x8000 ? (crc << 1) ^ 0x8005 : crc << 1);
  }
  return crc;
}

struct StreamInfo {
  int64 frames_offset;  // where the first frame starts
  int64 fixed_block;    // the block size of every frame but the last, or 0 when it varies
  int64 samples;
};

std::optional<StreamInfo> ReadStreamInfo(const FileBytes& file) {
  const std::vector<uint8_t> start = file.Read(0, 4 + 4 + 34);
  if (start.size() < 42 || std::memcmp(start.data(), "fLaC", 4) != 0 || (start[4] & 0x7F) != 0) return std::nullopt;
  const uint8_t* info = start.data() + 8;
  const int64 min_block = info[0] << 8 | info[1];
  const int64 max_block = info[2] << 8 | info[3];
  StreamInfo stream{0, min_block == max_block ? min_block : 0,
                    int64(info[13] & 0x0F) << 32 | int64(BigEndian32(info + 14))};
  int64 position = 4;
  for (int block = 0; block < kMostMetadataBlocks; ++block) {
    const std::vector<uint8_t> header = file.Read(position, 4);
    if (header.size() < 4) return std::nullopt;
    position += 4 + (int64(header[1]) << 16 | int64(header[2]) << 8 | header[3]);
    if ((header[0] & 0x80) != 0) {
      stream.frames_offset = position;
      return stream.samples > 0 ? std::optional<StreamInfo>(stream) : std::nullopt;
    }
  }
  return std::nullopt;
}

// A frame header's coded number (UTF-8 style): the frame's number for fixed blocks, its first
// sample's otherwise; with the header's length so far.
std::optional<std::pair<int64, size_t>> CodedNumber(const uint8_t* bytes, size_t size, size_t at) {
  if (at >= size) return std::nullopt;
  int length = 0;
  while (length < 8 && (bytes[at] & (0x80 >> length)) != 0) ++length;
  if (length == 1 || length > 7) return std::nullopt;
  int64 value = bytes[at] & (length == 0 ? 0x7F : 0x7F >> length);
  const size_t end = at + size_t(length == 0 ? 1 : length);
  if (end > size) return std::nullopt;
  for (size_t i = at + 1; i < end; ++i) {
    if ((bytes[i] & 0xC0) != 0x80) return std::nullopt;
    value = value << 6 | (bytes[i] & 0x3F);
  }
  return std::pair<int64, size_t>(value, end);
}

// The samples up to the end of the frame whose header starts at AT, when it is a valid one.
std::optional<int64> SamplesThroughFrame(const uint8_t* bytes, size_t size, size_t at, const StreamInfo& stream) {
  if (at + 6 > size || bytes[at] != 0xFF || (bytes[at + 1] & 0xFE) != 0xF8) return std::nullopt;
  const bool variable = (bytes[at + 1] & 1) != 0;
  const int block_code = bytes[at + 2] >> 4;
  const int rate_code = bytes[at + 2] & 0x0F;
  if (block_code == 0 || rate_code == 15 || variable == (stream.fixed_block != 0)) return std::nullopt;
  std::optional<std::pair<int64, size_t>> number = CodedNumber(bytes, size, at + 4);
  if (!number) return std::nullopt;
  size_t end = number->second;
  int64 block = 0;
  if (block_code == 1)
    block = 192;
  else if (block_code <= 5)
    block = int64(576) << (block_code - 2);
  else if (block_code >= 8)
    block = int64(256) << (block_code - 8);
  else if (end + size_t(block_code - 5) <= size) {
    block = block_code == 6 ? bytes[end] + 1 : (bytes[end] << 8 | bytes[end + 1]) + 1;
    end += size_t(block_code - 5);
  }
  if (rate_code >= 12) end += rate_code == 12 ? 1 : 2;
  if (block == 0 || end >= size || Crc8(bytes + at, end - at) != bytes[end]) return std::nullopt;
  const int64 first = variable ? number->first : number->first * stream.fixed_block;
  return first + block;
}

}  // namespace

std::optional<int64> FlacFrameBytes(const FileBytes& file) {
  const std::optional<StreamInfo> stream = ReadStreamInfo(file);
  if (!stream || stream->frames_offset >= file.Size()) return std::nullopt;
  const int64 start = std::max(stream->frames_offset, file.Size() - int64(kTail));
  const std::vector<uint8_t> tail = file.Read(start, size_t(file.Size() - start));
  if (int64(tail.size()) != file.Size() - start || tail.size() < 2) return std::nullopt;
  const uint16_t stored = uint16_t(tail[tail.size() - 2] << 8 | tail[tail.size() - 1]);
  // The last frame: the latest header whose frame, checksum included, runs to the end.
  for (size_t at = tail.size() - 2; at-- > 0;) {
    std::optional<int64> samples = SamplesThroughFrame(tail.data(), tail.size(), at, *stream);
    if (!samples || Crc16(tail.data() + at, tail.size() - 2 - at) != stored) continue;
    if (*samples != stream->samples) return std::nullopt;
    return file.Size() - stream->frames_offset;
  }
  return std::nullopt;
}

}  // namespace platform
