#pragma once

#include <string>

#include "platform/interface/View.h"

class BPopUpMenu;
class QPushButton;

// A button that opens its pop-up menu and shows the marked item's label, or the menu's title
// while none is marked.
class BMenuField : public BView {
 public:
  BMenuField(BRect frame, const char* name, const char* label, BPopUpMenu* menu,
             uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
  ~BMenuField() override;

  BPopUpMenu* Menu() const { return menu_; }
  // What the field shows.
  const char* MenuLabel() const { return shown_.c_str(); }

 private:
  friend class BPopUpMenu;
  void UpdateLabel();

  BPopUpMenu* menu_;
  QPushButton* button_;
  std::string shown_;
};
