#pragma once

#include "platform/interface/Rect.h"

// The main screen.
class BScreen {
 public:
  BScreen() = default;
  bool IsValid() const;
  BRect Frame() const;
};
