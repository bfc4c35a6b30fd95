#pragma once

#include "platform/support/SupportDefs.h"

enum : uint32 {
  B_QUIT_REQUESTED = FourCC("_QRQ"),
  B_ABOUT_REQUESTED = FourCC("_ABR"),
  B_REFS_RECEIVED = FourCC("RREF"),
  // Something dropped on a window; files dropped come as entry_refs under "refs".
  B_SIMPLE_DATA = FourCC("DATA"),
};
