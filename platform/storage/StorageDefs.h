#pragma once

#include "platform/support/SupportDefs.h"

enum : uint32 {
  // Files are only ever opened for reading.
  B_READ_ONLY = 0,
};

// Room for the longest leaf name a Linux file system allows, with its terminating zero.
constexpr int32 B_FILE_NAME_LENGTH = 256;
