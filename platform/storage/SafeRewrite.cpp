#include "platform/storage/SafeRewrite.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/storage/Leftovers.h"
#include "platform/storage/PathParts.h"
#include "platform/storage/WriteJournal.h"
#include "platform/storage/WriteLease.h"
#include "platform/support/Status.h"

namespace platform {
namespace {

// Less than this left on the disk after a failed edit: the disk was full.
constexpr unsigned long long kNearlyFull = 64 * 1024;
constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
// The audio next to the tag that the trial copy keeps, for a tag library that looks for the
// first audio frame after the tag or for a tag at the end.
constexpr off_t kAudioKept = 64 * 1024;
constexpr size_t kBlock = 1 << 20;
// Changes closer together than this are written as one region.
constexpr off_t kRegionGap = 64;

bool Same(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

FileIdentity IdentityOf(const struct stat& info) {
  return {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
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

// The file a path names, through any symbolic links.
status_t Resolve(const std::string& path, std::string* target) {
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return StatusFromErrno(errno);
  *target = resolved;
  return B_OK;
}

// A write past the process's file-size limit fails with EFBIG instead of ending the process:
// the signal is held back on this thread while it writes, and what came is dropped after.
class SizeLimitSignalHeld {
 public:
  SizeLimitSignalHeld() {
    sigemptyset(&signal_);
    sigaddset(&signal_, SIGXFSZ);
    pthread_sigmask(SIG_BLOCK, &signal_, &before_);
  }
  // Whether a write went past the limit.
  bool Hit() const {
    sigset_t pending;
    return sigpending(&pending) == 0 && sigismember(&pending, SIGXFSZ) == 1;
  }
  ~SizeLimitSignalHeld() {
    timespec now{};
    while (sigtimedwait(&signal_, nullptr, &now) == SIGXFSZ) {
    }
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }

 private:
  sigset_t signal_;
  sigset_t before_;
};

status_t ReadFully(int fd, char* buffer, size_t size, off_t at) {
  for (size_t done = 0; done < size;) {
    ssize_t count = pread(fd, buffer + done, size - done, at + off_t(done));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return StatusFromErrno(errno);
    if (count == 0) return B_IO_ERROR;
    done += size_t(count);
  }
  return B_OK;
}

status_t WriteFully(int fd, const char* buffer, size_t size, off_t at) {
  for (size_t done = 0; done < size;) {
    ssize_t count = pwrite(fd, buffer + done, size - done, at + off_t(done));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return StatusFromErrno(errno);
    done += size_t(count);
  }
  return B_OK;
}

// Bytes `begin` to `end` of one file into another, from `to_at` on (the same place unless
// given), telling the progress. A program waiting for the file under `lease` stops it at once.
status_t CopyRange(int from, int to, off_t begin, off_t end, const RewriteSteps& steps,
                   const WriteLease* lease = nullptr, off_t to_at = -1) {
  std::vector<char> buffer(kBlock);
  const off_t shift = to_at < 0 ? 0 : to_at - begin;
  for (off_t at = begin; at < end;) {
    if (steps.cancel != nullptr && steps.cancel->load()) return B_CANCELED;
    if (lease != nullptr && lease->Broken()) return B_FILE_IN_USE;
    size_t size = size_t(std::min<off_t>(off_t(kBlock), end - at));
    loff_t in = at, out = at + shift;
    ssize_t copied = copy_file_range(from, &in, to, &out, size, 0);
    if (copied <= 0) {
      if (copied < 0 && errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
        return StatusFromErrno(errno);
      // Where the kernel cannot copy between these files, the copy goes through a buffer.
      status_t status = ReadFully(from, buffer.data(), size, at);
      if (status == B_OK) status = WriteFully(to, buffer.data(), size, at + shift);
      if (status != B_OK) return status;
      copied = ssize_t(size);
    }
    at += copied;
    if (steps.progress && end > begin) steps.progress(float(at - begin) / float(end - begin));
  }
  return B_OK;
}

// Attributes that only a privileged process may set (security labels, trusted data) are kept by
// the system, not by us; every other one must arrive, the ACLs (system.posix_acl_*) among them.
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

// The file flags a user may set (no-dump, no-atime-updates and the like).
status_t CopyFlags(int from, int to) {
  int flags = 0;
  if (ioctl(from, FS_IOC_GETFLAGS, &flags) != 0) return B_OK;
  flags &= FS_FL_USER_MODIFIABLE;
  if (flags == 0) return B_OK;
  return ioctl(to, FS_IOC_SETFLAGS, &flags) == 0 ? B_OK : StatusFromErrno(errno);
}

// The owner first: changing it clears the set-id bits, which the mode then restores.
status_t CopyOwnerAndMode(const struct stat& original, int to) {
  struct stat copy {};
  if (fstat(to, &copy) != 0) return StatusFromErrno(errno);
  bool same_owner = copy.st_uid == original.st_uid && copy.st_gid == original.st_gid;
  if (!same_owner && fchown(to, original.st_uid, original.st_gid) != 0) return B_OWNER_NOT_KEPT;
  if (fchmod(to, original.st_mode & 07777) != 0) return StatusFromErrno(errno);
  return B_OK;
}

status_t KeepMetadata(int from, const struct stat& original, int to) {
  status_t status = CopyOwnerAndMode(original, to);
  if (status == B_OK) status = CopyAttributes(from, to);
  if (status == B_OK) status = CopyFlags(from, to);
  const timespec times[2] = {original.st_atim, {0, UTIME_OMIT}};
  if (status == B_OK && futimens(to, times) != 0) status = StatusFromErrno(errno);
  return status;
}

// A file beside the original, locked while it exists and removed again unless it has taken the
// original's place.
class Copy {
 public:
  explicit Copy(const std::string& original) : path_(CopyTemplate(original)) {
    fd_ = mkostemp(path_.data(), O_CLOEXEC);
    if (fd_ < 0) {
      error_ = StatusFromErrno(errno);
      return;
    }
    flock(fd_, LOCK_EX);
  }
  ~Copy() {
    if (fd_ < 0) return;
    if (!placed_) unlink(path_.c_str());
    close(fd_);
  }
  Copy(const Copy&) = delete;
  Copy& operator=(const Copy&) = delete;
  status_t InitCheck() const { return error_; }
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
  status_t error_ = B_OK;
  bool placed_ = false;
};

// The file open for the rewrite, held under the lease, and what it was when opened.
struct Original {
  Original() = default;
  Original(const Original&) = delete;
  Original& operator=(const Original&) = delete;
  ~Original() {
    if (fd >= 0) close(fd);
  }
  std::string path;
  int fd = -1;
  struct stat info {};
};

status_t StillAsOpened(const Original& original, const FileIdentity& opened, const WriteLease& lease) {
  struct stat now {};
  if (fstat(original.fd, &now) != 0) return StatusFromErrno(errno);
  if (!(IdentityOf(now) == opened)) return B_BUSY;
  return lease.Check();
}

bool Hole(int fd, off_t from, off_t to) {
  off_t data = lseek(fd, from, SEEK_DATA);
  return (data < 0 && errno == ENXIO) || data >= to;
}

// Where two files of the same size differ between `begin` and `end`.
status_t Differences(int a, int b, off_t begin, off_t end, std::vector<Region>* regions) {
  std::vector<char> one(kBlock), other(kBlock);
  for (off_t at = begin; at < end;) {
    size_t size = size_t(std::min<off_t>(off_t(kBlock), end - at));
    status_t status = ReadFully(a, one.data(), size, at);
    if (status == B_OK) status = ReadFully(b, other.data(), size, at);
    if (status != B_OK) return status;
    for (size_t i = 0; i < size; ++i) {
      if (one[i] == other[i]) continue;
      off_t place = at + off_t(i);
      off_t last_end = regions->empty() ? -1 : regions->back().at + off_t(regions->back().bytes.size());
      if (last_end >= at && place - last_end <= kRegionGap) {
        regions->back().bytes.append(other.data() + (last_end - at), size_t(place - last_end) + 1);
      } else {
        regions->push_back({place, std::string(1, other[i])});
      }
    }
    at += off_t(size);
  }
  return B_OK;
}

bool Overlaps(const std::vector<Region>& regions, off_t from, off_t to) {
  return std::any_of(regions.begin(), regions.end(), [&](const Region& region) {
    return region.at < to && region.at + off_t(region.bytes.size()) > from;
  });
}

constexpr status_t kNoRoom = 1;

// Where the tags come before audio that runs to the end of the file, the edit of the file's head
// alone shows whether the tag grows past the room it has: a tag library then moves all the audio
// behind it, in small steps, which a sparse copy would make as slow as the whole file.
bool HeadGrows(const Original& original, const RewriteSteps& steps, off_t head) {
  Copy trial(original.path);
  struct stat edited {};
  return trial.InitCheck() == B_OK && CopyRange(original.fd, trial.Fd(), 0, head, {}) == B_OK &&
         steps.edit(trial.Path()) == B_OK && fstat(trial.Fd(), &edited) == 0 && edited.st_size > head;
}

bool HeadOnly(const RewriteSteps& steps, off_t size) {
  return steps.tags_before_audio && steps.audio_to == size && steps.audio_from + kAudioKept < size;
}

// The edit tried on a copy that leaves out the audio; kNoRoom when its result does not fit into
// the file as it is.
status_t EditInPlace(const Original& original, const FileIdentity& opened, const WriteLease& lease,
                     const RewriteSteps& steps) {
  const off_t size = original.info.st_size;
  if (steps.audio_to <= steps.audio_from || steps.audio_to > size) return kNoRoom;
  if (HeadOnly(steps, size) && HeadGrows(original, steps, steps.audio_from + kAudioKept)) return kNoRoom;
  // The hole in whole blocks of the disk, which keeps data block by block.
  const off_t block = std::max<off_t>(original.info.st_blksize, 1);
  off_t hole_from = std::min(size, (steps.audio_from + kAudioKept + block - 1) / block * block);
  off_t hole_to = std::max(hole_from, (steps.audio_to - kAudioKept) / block * block);
  Copy trial(original.path);
  status_t status = trial.InitCheck();
  if (status != B_OK) return status;
  if (ftruncate(trial.Fd(), size) != 0) return StatusFromErrno(errno);
  // Where the disk cannot leave a hole, the trial would cost as much as a copy.
  if (hole_to > hole_from && !Hole(trial.Fd(), hole_from, hole_to)) return kNoRoom;
  if ((status = CopyRange(original.fd, trial.Fd(), 0, hole_from, {})) != B_OK) return status;
  if ((status = CopyRange(original.fd, trial.Fd(), hole_to, size, {})) != B_OK) return status;
  if ((status = steps.edit(trial.Path())) != B_OK) return status;
  struct stat edited {};
  if (fstat(trial.Fd(), &edited) != 0) return StatusFromErrno(errno);
  if (edited.st_size != size || (hole_to > hole_from && !Hole(trial.Fd(), hole_from, hole_to))) return kNoRoom;
  if ((status = steps.check_tags(original.fd, trial.Path())) != B_OK) return status;
  std::vector<Region> regions;
  status = Differences(original.fd, trial.Fd(), 0, hole_from, &regions);
  if (status == B_OK) status = Differences(original.fd, trial.Fd(), hole_to, size, &regions);
  if (status != B_OK) return status;
  if (Overlaps(regions, steps.audio_from, steps.audio_to)) return kNoRoom;
  if (regions.empty()) return B_OK;
  if ((status = StillAsOpened(original, opened, lease)) != B_OK) return status;
  if (steps.stage) steps.stage(RewriteStage::kTrialMade);
  return WriteUnderJournal(original.fd, original.path, regions, steps.stage);
}

bool StickyAgainstUs(const std::string& folder, const struct stat& file) {
  struct stat info {};
  uid_t us = geteuid();
  return stat(folder.c_str(), &info) == 0 && (info.st_mode & S_ISVTX) != 0 && us != 0 && us != file.st_uid &&
         us != info.st_uid;
}

status_t Replace(const Original& original, const FileIdentity& opened, const WriteLease& lease,
                 const RewriteSteps& steps) {
  const std::string folder = FolderOf(original.path);
  if (original.info.st_nlink > 1) return B_OTHER_LINKS;
  if (StickyAgainstUs(folder, original.info)) return B_STICKY_FOLDER;
  // Where the tags come before audio that runs to the end, the edit gets only the head of the
  // file, and the audio follows the edited head: a tag that grows then moves no audio in the
  // file, which the tag library would do in small steps.
  const off_t size = original.info.st_size;
  const bool head_only = HeadOnly(steps, size);
  const off_t head = head_only ? steps.audio_from + kAudioKept : size;
  Copy copy(original.path);
  status_t status = copy.InitCheck();
  if (status == B_OK) status = CopyRange(original.fd, copy.Fd(), 0, head, steps, &lease);
  if (status == B_OK) status = KeepMetadata(original.fd, original.info, copy.Fd());
  if (status == B_OK) status = steps.edit(copy.Path());
  struct stat edited {};
  if (status == B_OK && head_only && fstat(copy.Fd(), &edited) != 0) status = StatusFromErrno(errno);
  if (status == B_OK && head_only)
    status = CopyRange(original.fd, copy.Fd(), head, size, steps, &lease, edited.st_size);
  if (status == B_OK) status = steps.check_tags(original.fd, copy.Path());
  if (status == B_OK) status = steps.check_audio(original.fd, copy.Path());
  // A save cut short by a full disk shows as a copy that differs.
  if (status != B_OK && status != B_CANCELED && DiskNearlyFull(folder)) status = B_DEVICE_FULL;
  if (status == B_OK && fsync(copy.Fd()) != 0) status = StatusFromErrno(errno);
  if (status == B_OK && steps.cancel != nullptr && steps.cancel->load()) status = B_CANCELED;
  if (status == B_OK && steps.stage) steps.stage(RewriteStage::kCopyMade);
  // Last look before the original goes, under the lease: no one has written it since.
  if (status == B_OK) status = StillAsOpened(original, opened, lease);
  if (status == B_OK) status = copy.Place(original.path);
  // The new file has taken the original's place; the flush of the folder only makes that last.
  if (status == B_OK) SyncFolder(folder);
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
  *identity = IdentityOf(info);
  return B_OK;
}

// Why the file may not be rewritten: the reasons that do not depend on the time it was opened come
// first, so a file made read-only since then says so. The folder that counts is the one of the
// file a link leads to, where the new content is made.
status_t RewriteRefusal(const std::string& path, const FileIdentity& opened) {
  FileIdentity now;
  status_t status = IdentifyFile(path, &now);
  std::string target;
  if (status == B_OK) status = Resolve(path, &target);
  if (status != B_OK) return status;
  std::string folder = FolderOf(target);
  struct statvfs disk {};
  if (statvfs(folder.c_str(), &disk) == 0 && (disk.f_flag & ST_RDONLY) != 0) return B_READ_ONLY_DEVICE;
  if (!Writable(target)) return B_PERMISSION_DENIED;
  if (!Writable(folder)) return B_NOT_ALLOWED;
  return now == opened ? B_OK : B_BUSY;
}

status_t RewriteFile(const std::string& path, const FileIdentity& opened, const RewriteSteps& steps) {
  RecoverInterruptedWrites(path);
  status_t status = RewriteRefusal(path, opened);
  Original original;
  if (status == B_OK) status = Resolve(path, &original.path);
  if (status != B_OK) return status;
  // Not blocking: a file another program holds a lease on is in use.
  original.fd = open(original.path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (original.fd < 0) return errno == EWOULDBLOCK ? B_FILE_IN_USE : StatusFromErrno(errno);
  SizeLimitSignalHeld size_limit;
  WriteLease lease(original.fd);
  status = fstat(original.fd, &original.info) == 0 ? B_OK : StatusFromErrno(errno);
  if (status == B_OK) status = StillAsOpened(original, opened, lease);
  if (status == B_OK) status = EditInPlace(original, opened, lease, steps);
  if (status == kNoRoom) status = Replace(original, opened, lease, steps);
  if (status != B_OK && size_limit.Hit()) status = B_SIZE_LIMIT;
  if (status == B_OK && steps.stage) steps.stage(RewriteStage::kDone);
  return status;
}

}  // namespace platform
