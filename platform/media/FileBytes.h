#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/support/SupportDefs.h"

namespace platform {

// Reads parts of an open file by position, leaving its offset where it was.
class FileBytes {
 public:
  FileBytes(int fd, int64 size) : fd_(fd), size_(size) {}

  int64 Size() const { return size_; }
  // COUNT bytes at OFFSET, or fewer at the end of the file; empty when nothing could be read.
  std::vector<uint8_t> Read(int64 offset, size_t count) const;
  // The same into INTO, which holds COUNT bytes; how many it read.
  size_t ReadInto(int64 offset, uint8_t* into, size_t count) const;

 private:
  int fd_;
  int64 size_;
};

inline uint32 BigEndian32(const uint8_t* bytes) {
  return uint32(bytes[0]) << 24 | uint32(bytes[1]) << 16 | uint32(bytes[2]) << 8 | bytes[3];
}
inline uint32 LittleEndian32(const uint8_t* bytes) {
  return uint32(bytes[3]) << 24 | uint32(bytes[2]) << 16 | uint32(bytes[1]) << 8 | bytes[0];
}

}  // namespace platform
