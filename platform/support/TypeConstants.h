#pragma once

#include "platform/support/SupportDefs.h"

// Type codes of typed data such as file attributes.
enum : type_code {
  B_FLOAT_TYPE = FourCC("FLOT"),
};
