#pragma once

#include "platform/interface/View.h"

// The container of the seven panels, below the menu bar; the visible panel covers it.
class MainMenuView : public BView {
 public:
  explicit MainMenuView(BRect frame) : BView(frame, "MainMenuView", B_FOLLOW_ALL_SIDES, B_WILL_DRAW) {}
};
