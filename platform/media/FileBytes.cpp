/*
 * Reads byte ranges with pread, which takes its own position; Read allocates the full count, then
 * trims to what ReadInto got.
 */
#include "platform/media/FileBytes.h"

#include <unistd.h>

#include <cerrno>

namespace platform {

std::vector<uint8_t> FileBytes::Read(int64 offset, size_t count) const {
  std::vector<uint8_t> bytes(count);
  bytes.resize(ReadInto(offset, bytes.data(), count));
  return bytes;
}

size_t FileBytes::ReadInto(int64 offset, uint8_t* into, size_t count) const {
  size_t filled = 0;
  while (offset >= 0 && filled < count) {
    const ssize_t read = pread(fd_, into + filled, count - filled, off_t(offset) + off_t(filled));
    if (read < 0 && errno == EINTR) continue;
    // End of file and a failed read both stop here, keeping the bytes already filled.
    if (read <= 0) break;
    filled += size_t(read);
  }
  return filled;
}

}  // namespace platform
