#pragma once

#include <sys/fsuid.h>
#include <sys/types.h>

// Takes away the calling thread's right to read and change other users' files, as for a plain
// user: running as root, permissions are otherwise not checked at all.
class AsUnprivilegedUser {
 public:
  AsUnprivilegedUser() : previous_(setfsuid(65534)) {}
  ~AsUnprivilegedUser() { setfsuid(uid_t(previous_)); }
  AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
  AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;

 private:
  int previous_;
};
