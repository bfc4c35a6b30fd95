#include "platform/storage/PlainFile.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>

#include "platform/storage/Entry.h"
#include "platform/support/Status.h"

namespace platform {
namespace {

// Files the kernel makes up as they are read (process and device tables): they claim a size
// they do not hold, or none, and some never end.
bool IsMadeUpByTheKernel(int fd) {
  struct statfs disk {};
  if (fstatfs(fd, &disk) != 0) return true;
  switch (disk.f_type) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case BPF_FS_MAGIC:
    case EFIVARFS_MAGIC:
    case PSTOREFS_MAGIC:
    case DEVPTS_SUPER_MAGIC:
    case 0x62656570:  // configfs
    case 0x65735543:  // fusectl
    case BINFMTFS_MAGIC:
      return true;
    default:
      return false;
  }
}

}  // namespace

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

status_t OpenFileOnDisk(const entry_ref* ref, int* fd) {
  status_t status = OpenPlainFile(ref, fd);
  if (status != B_OK || !IsMadeUpByTheKernel(*fd)) return status;
  close(*fd);
  *fd = -1;
  return B_BAD_TYPE;
}

}  // namespace platform
