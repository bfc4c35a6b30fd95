#include "platform/interface/MenuBar.h"

#include <QMenuBar>

#include "platform/interface/Menu.h"
#include "platform/interface/MenuItem.h"

namespace {
QMenuBar* NewMenuBar() {
  auto* bar = new QMenuBar;
  // Keep the bar inside the window at its frame, also on desktops with a global menu.
  bar->setNativeMenuBar(false);
  return bar;
}
}  // namespace

BMenuBar::BMenuBar(BRect frame, const char* name, uint32 resizingMode, menu_layout, bool)
    : BView(frame, name, resizingMode, B_WILL_DRAW, NewMenuBar()) {}

BMenuBar::~BMenuBar() {
  for (BMenu* menu : menus_) delete menu;
}

bool BMenuBar::AddItem(BMenu* menu) {
  if (menu == nullptr) return false;
  menus_.push_back(menu);
  menu->SetOwnerView(this);
  static_cast<QMenuBar*>(Widget())->addMenu(menu->QtMenu());
  return true;
}

BMenu* BMenuBar::SubmenuAt(int32 index) const {
  if (index < 0 || size_t(index) >= menus_.size()) return nullptr;
  return menus_[size_t(index)];
}

BMenuItem* BMenuBar::FindItem(const char* label) const {
  for (BMenu* menu : menus_)
    if (BMenuItem* found = menu->FindItem(label)) return found;
  return nullptr;
}

BMenuItem* BMenuBar::FindItem(uint32 command) const {
  for (BMenu* menu : menus_)
    if (BMenuItem* found = menu->FindItem(command)) return found;
  return nullptr;
}
