#include "platform/media/FileBytes.h"

#include <unistd.h>

#include <cerrno>

namespace platform {

std::vector<uint8_t> FileBytes::Read(int64 offset, size_t count) const {
  std::vector<uint8_t> bytes(count);
  size_t filled = 0;
  while (offset >= 0 && filled < count) {
    const ssize_t read = pread(fd_, bytes.data() + filled, count - filled, off_t(offset) + off_t(filled));
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) break;
    filled += size_t(read);
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace platform
