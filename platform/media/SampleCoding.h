#pragma once

#include "platform/support/SupportDefs.h"

namespace platform {

// How a codec stores its samples: as plain numbers (raw), and then in which byte order.
struct SampleCoding {
  bool raw = false;
  bool floating = false;
  // B_MEDIA_BIG_ENDIAN, B_MEDIA_LITTLE_ENDIAN, or 0 for one-byte samples.
  uint32 byte_order = 0;
};

SampleCoding SampleCodingOf(int codec_id);

}  // namespace platform
