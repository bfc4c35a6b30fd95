#pragma once

#include "platform/support/SupportDefs.h"

namespace platform {

// Keeps every other program away from a file while it is rewritten. A write lease
// (F_SETLEASE) is granted only while no one else has the file open, and from then on anyone
// opening or truncating it waits until the lease is given back; the writer looks whether
// someone is waiting before each step that cannot be undone. Where the system grants no lease
// (a user who does not own the file, a file system without leases), the processes this user
// may see are searched for one that has the file open for writing instead.
class WriteLease {
 public:
  // `fd` is open for reading and writing and stays open while the lease is held.
  explicit WriteLease(int fd);
  ~WriteLease();
  WriteLease(const WriteLease&) = delete;
  WriteLease& operator=(const WriteLease&) = delete;

  // B_OK when no one else writes the file; B_FILE_IN_USE when another program has it open
  // (for writing, where no lease could be had) or has asked for it since.
  status_t Check() const;
  // Whether someone has asked for the file since the lease was taken; cheap enough to ask often.
  bool Broken() const;

 private:
  int fd_;
  bool held_ = false;
  status_t taken_ = B_OK;
};

}  // namespace platform
