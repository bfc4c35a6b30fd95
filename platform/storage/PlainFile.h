#pragma once

#include "platform/support/SupportDefs.h"

struct entry_ref;

namespace platform {

// Opens a plain file for reading and gives its descriptor. Anything else (a folder, a named pipe,
// a device) is refused before it is opened, so the call never blocks.
status_t OpenPlainFile(const entry_ref* ref, int* fd);

// The same for a file whose content is to be read, which must also be stored on a disk: files
// the kernel makes up (of /proc or /sys, also behind a link) are refused before they are read.
status_t OpenFileOnDisk(const entry_ref* ref, int* fd);

}  // namespace platform
