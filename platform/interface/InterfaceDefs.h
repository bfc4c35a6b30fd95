#pragma once

#include "platform/support/SupportDefs.h"

enum alignment { B_ALIGN_LEFT, B_ALIGN_RIGHT, B_ALIGN_CENTER };

// Resizing modes: which edges of a view keep their distance to the parent's right or bottom
// edge when the parent is resized; the others keep it to the left or top edge.
enum : uint32 {
  kLeftEdgeFollowsRight = 1 << 0,
  kRightEdgeFollowsRight = 1 << 1,
  kTopEdgeFollowsBottom = 1 << 2,
  kBottomEdgeFollowsBottom = 1 << 3,

  B_FOLLOW_NONE = 0,
  B_FOLLOW_LEFT = 0,
  B_FOLLOW_TOP = 0,
  B_FOLLOW_RIGHT = kLeftEdgeFollowsRight | kRightEdgeFollowsRight,
  B_FOLLOW_LEFT_RIGHT = kRightEdgeFollowsRight,
  B_FOLLOW_BOTTOM = kTopEdgeFollowsBottom | kBottomEdgeFollowsBottom,
  B_FOLLOW_TOP_BOTTOM = kBottomEdgeFollowsBottom,
  B_FOLLOW_ALL_SIDES = B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP_BOTTOM,
};

// View flags.
enum : uint32 {
  B_WILL_DRAW = 1 << 0,
  B_NAVIGABLE = 1 << 1,
};

enum window_type { B_TITLED_WINDOW, B_BORDERED_WINDOW };

// Window flags.
enum : uint32 {
  B_NOT_RESIZABLE = 1 << 0,
  B_NOT_ZOOMABLE = 1 << 1,
};

enum : uint32 { B_CURRENT_WORKSPACE = 0 };

// Menu item modifiers; the command key (Ctrl) is always implied for a shortcut.
enum : uint32 {
  B_SHIFT_KEY = 1 << 0,
  B_COMMAND_KEY = 1 << 1,
};

enum menu_layout { B_ITEMS_IN_ROW, B_ITEMS_IN_COLUMN };

// The byte that KeyDown receives for keys without a character of their own.
enum : char { B_ESCAPE = 0x1B };
