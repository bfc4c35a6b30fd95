#pragma once

#include <cstddef>

#include "platform/storage/Statable.h"
#include "platform/support/SupportDefs.h"

// An open file and its typed attributes. An attribute NAME is kept as the extended attribute
// "user.NAME" holding the value and "user.NAME.type" holding the type code's four characters,
// first character first.
class BNode : public BStatable {
 public:
  BNode() = default;
  ~BNode() override;
  BNode(const BNode&) = delete;
  BNode& operator=(const BNode&) = delete;

  // B_OK while a file is open.
  status_t InitCheck() const { return status_; }
  void Unset();

  status_t GetStat(struct stat* info) const override;

  // Replaces the attribute with LENGTH bytes of BUFFER and its type. Only offset 0 is supported.
  // Gives LENGTH, or a failure status (StatusText tells why): B_PERMISSION_DENIED for a file the
  // user may not change, B_NOT_SUPPORTED on a file system without user attributes,
  // B_ENTRY_NOT_FOUND once the file has been deleted.
  ssize_t WriteAttr(const char* name, type_code type, off_t offset, const void* buffer, size_t length);
  // Reads up to LENGTH bytes of the attribute into BUFFER and gives their count; B_NAME_NOT_FOUND
  // when there is none, B_BAD_TYPE when it was stored with another type.
  ssize_t ReadAttr(const char* name, type_code type, off_t offset, void* buffer, size_t length) const;

 protected:
  void SetDescriptor(int fd, status_t status);

 private:
  int fd_ = -1;
  status_t status_ = B_NO_INIT;
};
