#include "platform/storage/WriteLease.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>

namespace platform {
namespace {

// The signal that tells the holder someone waits for the file. Its default is to be ignored:
// the writer polls F_GETLEASE instead of handling it.
constexpr int kLeaseBreakSignal = SIGURG;

bool IsNumber(const char* name) {
  if (*name == '\0') return false;
  for (const char* c = name; *c != '\0'; ++c)
    if (*c < '0' || *c > '9') return false;
  return true;
}

// Whether this descriptor of that process is open for writing.
bool OpenForWriting(const std::string& process, const char* fd) {
  std::ifstream info(process + "/fdinfo/" + fd);
  std::string key;
  while (info >> key) {
    if (key == "flags:") {
      std::string flags;
      info >> flags;
      return (std::strtoul(flags.c_str(), nullptr, 8) & O_ACCMODE) != O_RDONLY;
    }
  }
  return false;
}

// Another process with this file open for writing, among those this user may look into.
bool WrittenElsewhere(const struct stat& file) {
  DIR* processes = opendir("/proc");
  if (processes == nullptr) return false;
  const std::string self = std::to_string(getpid());
  bool found = false;
  while (!found) {
    dirent* process = readdir(processes);
    if (process == nullptr) break;
    if (!IsNumber(process->d_name) || self == process->d_name) continue;
    std::string folder = std::string("/proc/") + process->d_name;
    DIR* fds = opendir((folder + "/fd").c_str());
    if (fds == nullptr) continue;
    while (dirent* fd = readdir(fds)) {
      struct stat target {};
      if (!IsNumber(fd->d_name) || stat((folder + "/fd/" + fd->d_name).c_str(), &target) != 0) continue;
      if (target.st_dev == file.st_dev && target.st_ino == file.st_ino && OpenForWriting(folder, fd->d_name)) {
        found = true;
        break;
      }
    }
    closedir(fds);
  }
  closedir(processes);
  return found;
}

}  // namespace

WriteLease::WriteLease(int fd) : fd_(fd) {
  fcntl(fd_, F_SETSIG, kLeaseBreakSignal);
  if (fcntl(fd_, F_SETLEASE, F_WRLCK) == 0) {
    held_ = true;
    return;
  }
  if (errno == EAGAIN || errno == EBUSY) {
    taken_ = B_FILE_IN_USE;
    return;
  }
  taken_ = Check();
}

WriteLease::~WriteLease() {
  if (held_) fcntl(fd_, F_SETLEASE, F_UNLCK);
}

bool WriteLease::Broken() const { return held_ && fcntl(fd_, F_GETLEASE) != F_WRLCK; }

status_t WriteLease::Check() const {
  if (taken_ != B_OK) return taken_;
  if (!held_) {
    struct stat file {};
    return fstat(fd_, &file) == 0 && !WrittenElsewhere(file) ? B_OK : B_FILE_IN_USE;
  }
  // Someone waiting for the file has turned the lease into one being given back.
  return Broken() ? B_FILE_IN_USE : B_OK;
}

}  // namespace platform
