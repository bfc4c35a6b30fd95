/*
 * Keeps a list of menu items in step with a Qt menu that displays them. The menu owns its items,
 * and each item points back to the one menu it is in. Submenus hang from an item and point up to
 * their parent menu, which is how Window climbs to the view that owns the top menu. In radio mode
 * a Qt action group joins the items' actions so that marking one clears the rest.
 */
#include "platform/interface/Menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <cstring>

#include "platform/interface/FixedLook.h"
#include "platform/interface/MenuItem.h"
#include "platform/interface/View.h"

namespace {
// Qt takes a single "&" as a mnemonic mark, so "Cut & Paste" is passed as "Cut && Paste" to show
// as written.
QString MenuText(const char* label) { return QString::fromUtf8(label).replace("&", "&&"); }
}  // namespace

BMenu::BMenu(const char* name, menu_layout) : name_(name ? name : ""), menu_(new QMenu) {
  menu_->setTitle(MenuText(name_.c_str()));
  menu_->setObjectName(QString::fromUtf8(name_.c_str()));
  // A menu opens as a window of its own, which takes nothing from the window it belongs to.
  platform::UseFixedLook(menu_);
}

BMenu::~BMenu() {
  for (BMenuItem* item : items_) delete item;
  delete radio_group_;
  delete menu_;
}

bool BMenu::AddItem(BMenuItem* item) {
  // An item can be in one menu at a time; it must be removed from its menu before another accepts
  // it.
  if (item == nullptr || item->menu_ != nullptr) return false;
  item->menu_ = this;
  items_.push_back(item);
  if (item->submenu_ != nullptr) {
    item->submenu_->supermenu_ = this;
    item->action_->setMenu(item->submenu_->menu_);
  }
  // Submenus and separators stay out of the group, here and in SetRadioMode, as they are not
  // choices.
  if (radio_group_ != nullptr && item->submenu_ == nullptr && !item->action_->isSeparator())
    radio_group_->addAction(item->action_);
  menu_->addAction(item->action_);
  return true;
}

bool BMenu::AddItem(BMenu* submenu) { return submenu != nullptr && AddItem(new BMenuItem(submenu)); }

bool BMenu::AddSeparatorItem() { return AddItem(new BMenuItem()); }

bool BMenu::RemoveItems(int32 index, int32 count, bool deleteItems) {
  // The range is taken whole or not at all: with 5 items, index 3 and count 2 pass, count 3
  // removes nothing. Adding as size_t keeps a large count from overflowing int32.
  if (index < 0 || count < 0 || size_t(index) + size_t(count) > items_.size()) return false;
  const auto first = items_.begin() + index;
  // Copied first, because erase invalidates the iterators and the items are still needed below.
  const std::vector<BMenuItem*> removed(first, first + count);
  items_.erase(first, first + count);
  for (BMenuItem* item : removed) {
    menu_->removeAction(item->action_);
    if (radio_group_ != nullptr) radio_group_->removeAction(item->action_);
    if (item->submenu_ != nullptr) item->submenu_->supermenu_ = nullptr;
    // The item is free for another AddItem. Unless deleted here, it now belongs to the caller, as
    // this menu's destructor no longer reaches it.
    item->menu_ = nullptr;
    if (deleteItems) delete item;
  }
  return true;
}

BMenuItem* BMenu::ItemAt(int32 index) const {
  if (index < 0 || size_t(index) >= items_.size()) return nullptr;
  return items_[size_t(index)];
}

BMenuItem* BMenu::FindItem(const char* label) const {
  if (label == nullptr) return nullptr;
  for (BMenuItem* item : items_) {
    if (item->Submenu() != nullptr) {
      // A submenu's contents come before its own label, so of two equal labels the inner one is
      // found.
      if (BMenuItem* found = item->Submenu()->FindItem(label)) return found;
    }
    if (std::strcmp(item->Label(), label) == 0 && !item->action_->isSeparator()) return item;
  }
  return nullptr;
}

// Items that open a submenu are searched through but never returned themselves, and items without
// a message are passed over.
BMenuItem* BMenu::FindItem(uint32 command) const {
  for (BMenuItem* item : items_) {
    if (item->Submenu() != nullptr) {
      if (BMenuItem* found = item->Submenu()->FindItem(command)) return found;
    } else if (item->Message() != nullptr && item->Command() == command) {
      return item;
    }
  }
  return nullptr;
}

// Looks at this menu only, not at submenus, and returns the first marked item.
BMenuItem* BMenu::FindMarked() const {
  for (BMenuItem* item : items_)
    if (item->IsMarked()) return item;
  return nullptr;
}

void BMenu::SetRadioMode(bool on) {
  radio_mode_ = on;
  if (on && radio_group_ == nullptr) {
    radio_group_ = new QActionGroup(nullptr);
    // Optional, so that a menu may start with nothing marked.
    radio_group_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (BMenuItem* item : items_)
      if (item->submenu_ == nullptr && !item->action_->isSeparator()) radio_group_->addAction(item->action_);
  }
  if (!on && radio_group_ != nullptr) {
    delete radio_group_;
    radio_group_ = nullptr;
  }
  for (BMenuItem* item : items_) item->ShowMark();
}

void BMenu::SetEnabled(bool enabled) {
  enabled_ = enabled;
  menu_->setEnabled(enabled);
  // The menu's action is its entry in the bar or parent menu, which is enabled separately from the
  // menu itself.
  menu_->menuAction()->setEnabled(enabled);
}

BWindow* BMenu::Window() const {
  // Null as long as neither this menu nor one above it has an owner view.
  if (owner_view_ != nullptr) return owner_view_->Window();
  return supermenu_ != nullptr ? supermenu_->Window() : nullptr;
}

void BMenu::ItemChosen(BMenuItem* item) {
  if (radio_mode_) item->SetMarked(true);
}
