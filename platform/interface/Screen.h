#pragma once

#include "platform/interface/Rect.h"
#include "platform/support/SupportDefs.h"

struct screen_id {
  int32 id;
};
inline constexpr screen_id B_MAIN_SCREEN_ID = {0};

// A screen; there is only the main one.
class BScreen {
 public:
  explicit BScreen(screen_id id = B_MAIN_SCREEN_ID) { (void)id; }
  bool IsValid() const;
  BRect Frame() const;
};
