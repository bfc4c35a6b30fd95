#pragma once

#include <string>
#include <vector>

#include "platform/interface/InterfaceDefs.h"

class BMenuItem;
class BView;
class BWindow;
class QActionGroup;
class QMenu;

// A list of items shown as a drop-down or pop-up menu.
class BMenu {
 public:
  explicit BMenu(const char* name, menu_layout layout = B_ITEMS_IN_COLUMN);
  virtual ~BMenu();
  BMenu(const BMenu&) = delete;
  BMenu& operator=(const BMenu&) = delete;

  bool AddItem(BMenuItem* item);
  bool AddItem(BMenu* submenu);
  bool AddSeparatorItem();
  // Takes `count` items from `index` on out of the menu, and deletes them when asked.
  bool RemoveItems(int32 index, int32 count, bool deleteItems = false);
  int32 CountItems() const { return int32(items_.size()); }
  BMenuItem* ItemAt(int32 index) const;
  // Searches this menu and its submenus.
  BMenuItem* FindItem(const char* label) const;
  BMenuItem* FindItem(uint32 command) const;
  BMenuItem* FindMarked() const;

  // In radio mode exactly one item is marked once any is: marking one unmarks the others.
  void SetRadioMode(bool on);
  bool IsRadioMode() const { return radio_mode_; }
  // A disabled menu is greyed out in its bar and none of its items can be chosen.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }

  const char* Name() const { return name_.c_str(); }
  BWindow* Window() const;

 protected:
  friend class BMenuBar;
  friend class BMenuField;
  friend class BMenuItem;
  QMenu* QtMenu() const { return menu_; }
  void SetOwnerView(BView* owner) { owner_view_ = owner; }
  // Called before the item's message is sent.
  virtual void ItemChosen(BMenuItem* item);
  // Called whenever an item's mark changes.
  virtual void MarksChanged() {}

 private:
  std::string name_;
  QMenu* menu_;
  QActionGroup* radio_group_ = nullptr;
  std::vector<BMenuItem*> items_;
  bool radio_mode_ = false;
  bool enabled_ = true;
  BMenu* supermenu_ = nullptr;
  BView* owner_view_ = nullptr;
};
