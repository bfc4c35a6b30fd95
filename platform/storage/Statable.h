#pragma once

#include <sys/types.h>

#include "platform/support/SupportDefs.h"

struct stat;

static_assert(sizeof(off_t) == 8, "file sizes are 64-bit");

// Something on disk whose facts can be asked for.
class BStatable {
 public:
  virtual ~BStatable() = default;

  virtual status_t GetStat(struct stat* info) const = 0;
  // The size in bytes, 64-bit.
  status_t GetSize(off_t* size) const;
};
