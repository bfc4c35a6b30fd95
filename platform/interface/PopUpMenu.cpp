#include "platform/interface/PopUpMenu.h"

#include <QMenu>

#include "platform/interface/MenuField.h"

BPopUpMenu::BPopUpMenu(const char* title, bool radioMode, bool labelFromMarked, menu_layout layout)
    : BMenu(title, layout), label_from_marked_(labelFromMarked) {
  SetRadioMode(radioMode);
  // A menu taller than the screen scrolls instead of spreading into columns.
  QtMenu()->setStyleSheet("QMenu { menu-scrollable: 1; }");
}

void BPopUpMenu::MarksChanged() {
  if (field_ != nullptr) field_->UpdateLabel();
}
