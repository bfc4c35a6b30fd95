/*
 * Opens a plain file and hands its descriptor to BNode, which closes the earlier one even when the
 * new open fails.
 */
#include "platform/storage/File.h"

#include "platform/storage/PlainFile.h"
#include "platform/storage/StorageDefs.h"

BFile::BFile(const entry_ref* ref, uint32 openMode) { SetTo(ref, openMode); }

status_t BFile::SetTo(const entry_ref* ref, uint32 openMode) {
  int fd = -1;
  status_t status = openMode == B_READ_ONLY ? platform::OpenPlainFile(ref, &fd) : B_BAD_VALUE;
  SetDescriptor(fd, status);
  return status;
}
