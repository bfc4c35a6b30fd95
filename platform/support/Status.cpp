/*
 * Turns failures into status codes and status codes into words. A failed system call's errno goes
 * through StatusFromErrno, and the status that comes out, or one a caller set itself, goes through
 * StatusText to be shown. Both are plain switches without shared state, and both have a default,
 * so an unlisted value still gives an answer.
 */
#include "platform/support/Status.h"

#include <cerrno>

// The texts are string literals: they live as long as the program and must not be freed. B_ERROR,
// B_BAD_INDEX and B_BAD_PORT_ID have no case and read "failed", as does a new code until it gets
// one here.
const char* StatusText(status_t status) {
  switch (status) {
    case B_OK:
      return "no error";
    case B_NO_INIT:
      return "no file";
    case B_BAD_TYPE:
      return "not a plain file";
    case B_ENTRY_NOT_FOUND:
      return "file not found";
    case B_PERMISSION_DENIED:
      return "file is read-only";
    case B_NOT_SUPPORTED:
      return "disk keeps no attributes";
    case B_DEVICE_FULL:
      return "disk is full";
    case B_IO_ERROR:
      return "read or write error";
    case B_MEDIA_NO_HANDLER:
      return "not an audio file";
    case B_NO_MEMORY:
      return "out of memory";
    case B_LINK_LIMIT:
      return "too many symbolic links";
    case B_CANCELED:
      return "cancelled";
    case B_BUSY:
      return "file changed since it was opened";
    case B_READ_ONLY_DEVICE:
      return "disk is read-only";
    case B_FILE_TOO_LARGE:
      return "file too large";
    case B_NOT_ALLOWED:
      return "folder is read-only";
    case B_MISMATCHED_VALUES:
      return "audio would change";
    case B_NO_TEMPO_TAG:
      return "format has no tempo tag";
    case B_FILE_IN_USE:
      return "file in use by another program";
    case B_OTHER_LINKS:
      return "no room in the tag, and a new file would split the file's hard links";
    case B_OWNER_NOT_KEPT:
      return "no room in the tag, and a new file could not keep the file's owner";
    case B_TAGS_WOULD_CHANGE:
      return "the file's other tags would be lost";
    case B_RF64_FILE:
      return "RF64 file: its tags cannot be rewritten";
    case B_WAV_OVER_4GB:
      return "WAV over 4 GiB: its tags cannot be rewritten";
    case B_OLD_ID3_VERSION:
      return "ID3v2.2 tag: it cannot be rewritten";
    case B_NAME_TOO_LONG:
      return "name too long";
    case B_SIZE_LIMIT:
      return "file size limit reached";
    case B_STICKY_FOLDER:
      return "no room in the tag, and the folder lets only the file's owner replace it";
    case B_DAMAGED_CHUNKS:
      return "WAV chunks do not fill the file";
    case B_NAME_NOT_FOUND:
      return "name not found";
    case B_BAD_VALUE:
      return "bad value";
    default:
      return "failed";
  }
}

// Call it only after a failure, with errno read before another call can change it: 0 has no case
// and would come out as B_IO_ERROR.
status_t StatusFromErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ESTALE:
      return B_ENTRY_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
      return B_PERMISSION_DENIED;
    case ENOTSUP:
      return B_NOT_SUPPORTED;
    // Linux reports a missing extended attribute this way, so it means a missing name and not a
    // missing file.
    case ENODATA:
      return B_NAME_NOT_FOUND;
    case ENOSPC:
    case EDQUOT:
      return B_DEVICE_FULL;
    case EISDIR:
      return B_BAD_TYPE;
    case ELOOP:
      return B_LINK_LIMIT;
    case EINVAL:
      return B_BAD_VALUE;
    case ENAMETOOLONG:
      return B_NAME_TOO_LONG;
    case EFBIG:
      return B_SIZE_LIMIT;

    default:
      return B_IO_ERROR;
  }
}
