#pragma once

#include <vector>

#include "platform/interface/View.h"

class BMenu;
class BMenuItem;

// The row of menus at the top of a window.
class BMenuBar : public BView {
 public:
  BMenuBar(BRect frame, const char* name, uint32 resizingMode = B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP,
           menu_layout layout = B_ITEMS_IN_ROW, bool resizeToFit = true);
  ~BMenuBar() override;

  bool AddItem(BMenu* menu);
  int32 CountItems() const { return int32(menus_.size()); }
  BMenu* SubmenuAt(int32 index) const;
  // Searches every menu of the bar.
  BMenuItem* FindItem(const char* label) const;
  BMenuItem* FindItem(uint32 command) const;

 private:
  std::vector<BMenu*> menus_;
};
