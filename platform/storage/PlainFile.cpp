#include "platform/storage/PlainFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/storage/Entry.h"
#include "platform/support/Status.h"

namespace platform {

status_t OpenPlainFile(const entry_ref* ref, int* fd) {
  if (ref == nullptr || fd == nullptr || ref->name[0] == '\0') return B_BAD_VALUE;
  std::string path = ref->Path();
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return StatusFromErrno(errno);
  if (!S_ISREG(info.st_mode)) return B_BAD_TYPE;
  // Non-blocking, in case the entry was swapped for a pipe since it was looked at.
  int opened = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (opened < 0) return StatusFromErrno(errno);
  if (fstat(opened, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(opened);
    return B_BAD_TYPE;
  }
  *fd = opened;
  return B_OK;
}

}  // namespace platform
