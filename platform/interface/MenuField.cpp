#include "platform/interface/MenuField.h"

#include <QMenu>
#include <QPushButton>

#include "platform/interface/FixedLook.h"
#include "platform/interface/MenuItem.h"
#include "platform/interface/PopUpMenu.h"

BMenuField::BMenuField(BRect frame, const char* name, const char*, BPopUpMenu* menu, uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags, new QPushButton),
      menu_(menu),
      button_(static_cast<QPushButton*>(Widget())) {
  // Return opens the menu of a focused field, as Space does.
  button_->setAutoDefault(true);
  if (menu_ != nullptr) {
    button_->setMenu(menu_->QtMenu());
    menu_->field_ = this;
    menu_->SetOwnerView(this);
  }
  UpdateLabel();
}

BMenuField::~BMenuField() {
  // The button lets go of the QMenu before deleting the menu destroys it.
  button_->setMenu(nullptr);
  delete menu_;
}

void BMenuField::UpdateLabel() {
  if (menu_ == nullptr) return;
  BMenuItem* marked = menu_->IsLabelFromMarked() ? menu_->FindMarked() : nullptr;
  shown_ = marked != nullptr ? marked->Label() : menu_->Name();
  button_->setText(QString::fromUtf8(shown_.c_str()).replace("&", "&&"));
  // A frame's width is one less than the pixels it covers: 79 gives a button 80 wide.
  platform::FitLabel(button_, QRect(0, 0, int(Frame().Width()) + 1, int(Frame().Height()) + 1));
  // The field's accessible name is what it chooses; the choice itself is read as its description.
  button_->setAccessibleDescription(QString::fromUtf8(shown_.c_str()));
}
