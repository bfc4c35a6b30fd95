#include "platform/storage/SafeRewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/support/Status.h"

namespace platform {
namespace {

// Less than this left on the disk after a failed edit: the disk was full.
constexpr unsigned long long kNearlyFull = 64 * 1024;
constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

bool Same(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string LeafOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Write permission, and a write bit: even a user whom the system lets write anything (root)
// leaves a file or folder alone that its owner has marked read-only.
bool Writable(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && (info.st_mode & kAnyWrite) != 0 && access(path.c_str(), W_OK) == 0;
}

bool DiskNearlyFull(const std::string& folder) {
  struct statvfs disk {};
  return statvfs(folder.c_str(), &disk) == 0 && (unsigned long long)disk.f_bavail * disk.f_frsize < kNearlyFull;
}

status_t CopyContent(int from, int to) {
  for (;;) {
    ssize_t copied = copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
    if (copied == 0) return B_OK;
    if (copied > 0) continue;
    if (errno == EINTR) continue;
    if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) return StatusFromErrno(errno);
    break;
  }
  // Where the kernel cannot copy between these files, the copy goes through a buffer.
  std::vector<char> buffer(1 << 20);
  for (;;) {
    ssize_t count = read(from, buffer.data(), buffer.size());
    if (count == 0) return B_OK;
    if (count < 0) {
      if (errno == EINTR) continue;
      return StatusFromErrno(errno);
    }
    for (ssize_t done = 0; done < count;) {
      ssize_t written = write(to, buffer.data() + done, size_t(count - done));
      if (written < 0 && errno == EINTR) continue;
      if (written < 0) return StatusFromErrno(errno);
      done += written;
    }
  }
}

// Attributes that only a privileged process may set (security labels, trusted data) are kept by
// the system, not by us; every other one must arrive.
bool MustArrive(const std::string& name) { return name.rfind("security.", 0) != 0 && name.rfind("trusted.", 0) != 0; }

status_t CopyAttributes(int from, int to) {
  ssize_t size = flistxattr(from, nullptr, 0);
  if (size < 0) return errno == ENOTSUP ? B_OK : StatusFromErrno(errno);
  std::vector<char> names(size_t(size) + 1);
  size = flistxattr(from, names.data(), names.size());
  if (size < 0) return StatusFromErrno(errno);
  for (const char* name = names.data(); name < names.data() + size; name += std::strlen(name) + 1) {
    ssize_t length = fgetxattr(from, name, nullptr, 0);
    if (length < 0) return StatusFromErrno(errno);
    std::vector<char> value(size_t(length) + 1);
    length = fgetxattr(from, name, value.data(), value.size());
    if (length < 0) return StatusFromErrno(errno);
    if (fsetxattr(to, name, value.data(), size_t(length), 0) != 0 && MustArrive(name)) return StatusFromErrno(errno);
  }
  return B_OK;
}

// The owner first: changing it clears the set-id bits, which the mode then restores. A user who
// may not give the file away keeps it as their own, with the same permissions.
status_t CopyOwnerAndMode(const struct stat& original, int to) {
  if (fchown(to, original.st_uid, original.st_gid) != 0 && errno != EPERM) return StatusFromErrno(errno);
  if (fchmod(to, original.st_mode & 07777) != 0) return StatusFromErrno(errno);
  return B_OK;
}

void SyncFolder(const std::string& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// The copy in the making: removed again unless it has taken the original's place.
class Copy {
 public:
  explicit Copy(const std::string& original) {
    path_ = FolderOf(original) + "/." + LeafOf(original) + ".tempori-XXXXXX";
    fd_ = mkostemp(path_.data(), O_CLOEXEC);
  }
  ~Copy() {
    if (fd_ >= 0) close(fd_);
    if (!placed_) unlink(path_.c_str());
  }
  int Fd() const { return fd_; }
  const std::string& Path() const { return path_; }
  status_t Place(const std::string& original) {
    if (rename(path_.c_str(), original.c_str()) != 0) return StatusFromErrno(errno);
    placed_ = true;
    return B_OK;
  }

 private:
  std::string path_;
  int fd_ = -1;
  bool placed_ = false;
};

status_t MakeCopy(const std::string& path, const FileIdentity& opened, Copy& copy, struct stat* original) {
  if (copy.Fd() < 0) return StatusFromErrno(errno);
  int from = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (from < 0) return StatusFromErrno(errno);
  status_t status = fstat(from, original) == 0 ? B_OK : StatusFromErrno(errno);
  // The file opened must be the one that was looked at.
  if (status == B_OK && (original->st_ino != opened.inode || original->st_dev != opened.device)) status = B_BUSY;
  if (status == B_OK) status = CopyContent(from, copy.Fd());
  if (status == B_OK) status = CopyAttributes(from, copy.Fd());
  close(from);
  return status;
}

}  // namespace

bool operator==(const FileIdentity& a, const FileIdentity& b) {
  return SameFile(a, b) && a.size == b.size && Same(a.modified, b.modified) && Same(a.changed, b.changed);
}

status_t IdentifyFile(const std::string& path, FileIdentity* identity) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return StatusFromErrno(errno);
  if (!S_ISREG(info.st_mode)) return B_BAD_TYPE;
  *identity = {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
  return B_OK;
}

// Why the file may not be rewritten: the reasons that do not depend on the time it was opened come
// first, so a file made read-only since then says so.
status_t RewriteRefusal(const std::string& path, const FileIdentity& opened) {
  FileIdentity now;
  status_t status = IdentifyFile(path, &now);
  if (status != B_OK) return status;
  std::string folder = FolderOf(path);
  struct statvfs disk {};
  if (statvfs(folder.c_str(), &disk) == 0 && (disk.f_flag & ST_RDONLY) != 0) return B_READ_ONLY_DEVICE;
  if (!Writable(path)) return B_PERMISSION_DENIED;
  if (!Writable(folder)) return B_NOT_ALLOWED;
  return now == opened ? B_OK : B_BUSY;
}

status_t RewriteFile(const std::string& path, const FileIdentity& opened,
                     const std::function<status_t(const std::string& copy)>& edit,
                     const std::function<status_t(const std::string& original, const std::string& copy)>& check) {
  status_t status = RewriteRefusal(path, opened);
  if (status != B_OK) return status;
  Copy copy(path);
  struct stat original {};
  status = MakeCopy(path, opened, copy, &original);
  if (status == B_OK && (status = edit(copy.Path())) != B_OK && DiskNearlyFull(FolderOf(path))) status = B_DEVICE_FULL;
  if (status == B_OK) status = check(path, copy.Path());
  if (status == B_OK) status = CopyOwnerAndMode(original, copy.Fd());
  if (status == B_OK && fsync(copy.Fd()) != 0) status = StatusFromErrno(errno);
  // Last look before the original goes: it may have changed while the copy was made.
  if (status == B_OK) status = RewriteRefusal(path, opened);
  if (status == B_OK) status = copy.Place(path);
  // The new file has taken the original's place; the flush of the folder only makes that last.
  if (status == B_OK) SyncFolder(FolderOf(path));
  return status;
}

}  // namespace platform
