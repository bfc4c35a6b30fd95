#pragma once

#include "platform/support/SupportDefs.h"

enum : uint32 {
  // Files are only ever opened for reading.
  B_READ_ONLY = 0,
};
