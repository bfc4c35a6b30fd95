#pragma once

#include <sys/types.h>

#include <string>

#include "platform/support/SupportDefs.h"

namespace platform {

// Whether `length` bytes of the file open at `fd` from `at` equal those of the file at `path`
// from `path_at`: B_OK, B_MISMATCHED_VALUES, or why they cannot be read.
status_t CompareBytes(int fd, off_t at, const std::string& path, off_t path_at, off_t length);

}  // namespace platform
