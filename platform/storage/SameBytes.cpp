/*
 * Compares a byte range of an open descriptor with one of a file opened here by path, block by
 * block, up to the first difference or read error. Reads go through pread, so the caller's
 * descriptor keeps its file offset. A length of 0 gives B_OK once the path has opened.
 */
#include "platform/storage/SameBytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/support/Status.h"

namespace platform {
namespace {

constexpr size_t kBlock = 1 << 20;

status_t ReadBlock(int fd, char* buffer, size_t size, off_t at) {
  for (size_t done = 0; done < size;) {
    ssize_t count = pread(fd, buffer + done, size - done, at + off_t(done));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return StatusFromErrno(errno);
    // The range runs past the end of the file, so it cannot equal a range of full length.
    if (count == 0) return B_MISMATCHED_VALUES;
    done += size_t(count);
  }
  return B_OK;
}

}  // namespace

status_t CompareBytes(int fd, off_t at, const std::string& path, off_t path_at, off_t length) {
  int other = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (other < 0) return StatusFromErrno(errno);
  posix_fadvise(other, path_at, length, POSIX_FADV_SEQUENTIAL);
  std::vector<char> one(kBlock), two(kBlock);
  status_t status = B_OK;
  for (off_t done = 0; status == B_OK && done < length;) {
    // The last block is cut to what is left: 2.5 MiB is read as 1, 1 and 0.5 MiB.
    size_t size = size_t(std::min<off_t>(off_t(kBlock), length - done));
    status = ReadBlock(fd, one.data(), size, at + done);
    if (status == B_OK) status = ReadBlock(other, two.data(), size, path_at + done);
    if (status == B_OK && std::memcmp(one.data(), two.data(), size) != 0) status = B_MISMATCHED_VALUES;
    done += off_t(size);
  }
  close(other);
  return status;
}

}  // namespace platform
