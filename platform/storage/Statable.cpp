/*
 * Derives a file's size from the subclass's GetStat, leaving the output untouched on failure.
 */
#include "platform/storage/Statable.h"

#include <sys/stat.h>

status_t BStatable::GetSize(off_t* size) const {
  if (size == nullptr) return B_BAD_VALUE;
  struct stat info {};
  status_t status = GetStat(&info);
  if (status == B_OK) *size = info.st_size;
  return status;
}
