#pragma once

#include "platform/support/SupportDefs.h"

struct entry_ref;

namespace platform {

// Opens a plain file on a disk for reading and gives its descriptor. Anything else (a folder, a
// named pipe, a device, a file of /proc or /sys, also behind a link) is refused before it is
// read, so the call never blocks.
status_t OpenPlainFile(const entry_ref* ref, int* fd);

}  // namespace platform
