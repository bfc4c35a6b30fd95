#pragma once

#include <sys/types.h>

#include <ctime>
#include <functional>
#include <string>

#include "platform/support/SupportDefs.h"

namespace platform {

// What a file was when it was looked at, so that a later change of it can be noticed: another
// file moved into its place, or the same file written to.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  timespec modified{};
  timespec changed{};
};

status_t IdentifyFile(const std::string& path, FileIdentity* identity);
bool operator==(const FileIdentity& a, const FileIdentity& b);
// The same file, whatever was done to it since.
inline bool SameFile(const FileIdentity& a, const FileIdentity& b) {
  return a.device == b.device && a.inode == b.inode;
}

// Changes a file without ever writing into it. A complete copy is made beside it in the same
// folder; `edit` changes the copy, `check` compares the original and the copy (B_OK when the
// copy is good); the copy, given the original's owner, permissions and extended attributes and
// flushed to disk, is then renamed over the original. On any failure the copy is removed and the
// original stays as it was. A file that changed since `opened` (B_BUSY), that is read-only
// (B_PERMISSION_DENIED), on a read-only file system (B_READ_ONLY_DEVICE) or in a folder that
// is read-only (B_NOT_ALLOWED) is not touched at all. A failing edit on a disk that has no
// room left gives B_DEVICE_FULL.
// What RewriteFile would refuse the file for now, or B_OK.
status_t RewriteRefusal(const std::string& path, const FileIdentity& opened);

status_t RewriteFile(const std::string& path, const FileIdentity& opened,
                     const std::function<status_t(const std::string& copy)>& edit,
                     const std::function<status_t(const std::string& original, const std::string& copy)>& check);

}  // namespace platform
