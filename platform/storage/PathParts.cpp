/*
 * Splits paths at the last slash as text, without consulting the disk, and flushes folders.
 */
#include "platform/storage/PathParts.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // For "/a.wav", substr(0, 0) would give an empty string.
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string LeafOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void SyncFolder(const std::string& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Best effort: callers learn of no failure.
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace platform
