#pragma once

#include "platform/support/SupportDefs.h"

struct rgb_color {
  uint8 red = 0;
  uint8 green = 0;
  uint8 blue = 0;
  uint8 alpha = 255;
  bool operator==(const rgb_color&) const = default;
};

// A view of this colour lets its parent show through.
inline constexpr rgb_color B_TRANSPARENT_COLOR = {119, 116, 119, 0};

// An 8 x 8 stipple, one byte per row from the top, most significant bit leftmost; a set bit
// takes the high colour, a clear bit the low colour.
struct pattern {
  uint8 data[8];
};

inline constexpr pattern B_SOLID_HIGH = {{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}};
inline constexpr pattern B_SOLID_LOW = {{0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr pattern B_MIXED_COLORS = {{0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55}};
