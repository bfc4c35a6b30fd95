/*
 * Holds one open descriptor with its status, and reads and writes typed attributes through it.
 * Every change of descriptor goes through SetDescriptor, which closes the earlier one, so the
 * object owns what it is given. Reading checks the stored type before it fetches the value.
 */
#include "platform/storage/Node.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/support/Status.h"

namespace {

std::string ValueName(const char* name) { return std::string("user.") + name; }
std::string TypeName(const char* name) { return ValueName(name) + ".type"; }

void PackType(type_code type, unsigned char* bytes) {
  // The highest byte goes first whatever the machine's byte order: 0x41424344 is stored as 41 42
  // 43 44, "ABCD".
  for (int i = 0; i < 4; ++i) bytes[i] = (unsigned char)(type >> (24 - 8 * i));
}

bool ValidName(const char* name) { return name != nullptr && *name != '\0'; }

}  // namespace

BNode::~BNode() { Unset(); }

void BNode::Unset() { SetDescriptor(-1, B_NO_INIT); }

void BNode::SetDescriptor(int fd, status_t status) {
  if (fd_ >= 0) close(fd_);
  fd_ = fd;
  status_ = status;
}

status_t BNode::GetStat(struct stat* info) const {
  if (fd_ < 0) return B_NO_INIT;
  if (info == nullptr) return B_BAD_VALUE;
  return fstat(fd_, info) == 0 ? B_OK : StatusFromErrno(errno);
}

ssize_t BNode::WriteAttr(const char* name, type_code type, off_t offset, const void* buffer, size_t length) {
  if (fd_ < 0) return B_NO_INIT;
  if (!ValidName(name) || offset != 0 || (buffer == nullptr && length > 0)) return B_BAD_VALUE;
  // The descriptor keeps a deleted file alive; an attribute written there would be lost unseen.
  struct stat info {};
  status_t status = GetStat(&info);
  if (status != B_OK) return status;
  if (info.st_nlink == 0) return B_ENTRY_NOT_FOUND;

  unsigned char type_bytes[4];
  PackType(type, type_bytes);
  if (fsetxattr(fd_, TypeName(name).c_str(), type_bytes, sizeof(type_bytes), 0) != 0 ||
      fsetxattr(fd_, ValueName(name).c_str(), buffer, length, 0) != 0)
    return StatusFromErrno(errno);
  return ssize_t(length);
}

ssize_t BNode::ReadAttr(const char* name, type_code type, off_t offset, void* buffer, size_t length) const {
  if (fd_ < 0) return B_NO_INIT;
  if (!ValidName(name) || offset != 0 || (buffer == nullptr && length > 0)) return B_BAD_VALUE;
  unsigned char stored[4];
  unsigned char wanted[4];
  PackType(type, wanted);
  ssize_t type_length = fgetxattr(fd_, TypeName(name).c_str(), stored, sizeof(stored));
  // ERANGE means that more than four bytes are stored, which cannot be a type code.
  if (type_length < 0) return errno == ERANGE ? B_BAD_TYPE : StatusFromErrno(errno);
  if (type_length != 4 || std::memcmp(stored, wanted, 4) != 0) return B_BAD_TYPE;

  // The value is read whole and then cut, because fgetxattr fails on a buffer that is too small
  // instead of filling it: a 100-byte value read with a LENGTH of 16 gives its first 16 bytes.
  ssize_t size = fgetxattr(fd_, ValueName(name).c_str(), nullptr, 0);
  if (size < 0) return StatusFromErrno(errno);
  std::vector<unsigned char> value(static_cast<size_t>(size));
  // The size is taken again from this call, since the value may have become shorter after it was
  // measured.
  size = fgetxattr(fd_, ValueName(name).c_str(), value.data(), value.size());
  if (size < 0) return StatusFromErrno(errno);
  size_t count = std::min(size_t(size), length);
  std::memcpy(buffer, value.data(), count);
  return ssize_t(count);
}
