#pragma once

#include <string>

#include "platform/app/Invoker.h"

class BMenu;
class QAction;

class BMenuItem : public BInvoker {
 public:
  // A shortcut always takes the command key (Ctrl); B_SHIFT_KEY adds Shift.
  BMenuItem(const char* label, BMessage* message, char shortcut = 0, uint32 modifiers = 0);
  // An item that opens a submenu; it takes the submenu's name as its label.
  explicit BMenuItem(BMenu* submenu);
  ~BMenuItem() override;

  const char* Label() const { return label_.c_str(); }
  char Shortcut(uint32* modifiers = nullptr) const;
  BMenu* Submenu() const { return submenu_; }
  BMenu* Menu() const { return menu_; }

  void SetMarked(bool marked);
  bool IsMarked() const { return marked_; }
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }

  // Chooses the item as the user would: a disabled item does nothing.
  status_t Invoke(BMessage* message = nullptr) override;

 protected:
  BLooper* DefaultTarget() const override;

 private:
  friend class BMenu;
  BMenuItem();  // a separator
  void ShowMark();

  std::string label_;
  char shortcut_ = 0;
  uint32 modifiers_ = 0;
  BMenu* submenu_ = nullptr;
  BMenu* menu_ = nullptr;
  QAction* action_;
  bool marked_ = false;
  bool enabled_ = true;
};
