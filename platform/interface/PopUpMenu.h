#pragma once

#include "platform/interface/Menu.h"

class BMenuField;

// The menu of a menu field; the field can show the marked item's label.
class BPopUpMenu : public BMenu {
 public:
  explicit BPopUpMenu(const char* title, bool radioMode = true, bool labelFromMarked = true,
                      menu_layout layout = B_ITEMS_IN_COLUMN);

  bool IsLabelFromMarked() const { return label_from_marked_; }

 protected:
  void MarksChanged() override;

 private:
  friend class BMenuField;
  bool label_from_marked_;
  BMenuField* field_ = nullptr;
};
