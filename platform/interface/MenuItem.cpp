/*
 * Joins a menu item to a QAction in both directions. A triggered action runs Invoke, which puts
 * the mark back, turns away disabled and submenu items, tells the menu and then sends the message.
 * SetMarked changes marked_, and ShowMark copies it to the action, so marked_ and not the action
 * holds the true state.
 */
#include "platform/interface/MenuItem.h"

#include <QAction>
#include <QKeySequence>
#include <cctype>

#include "platform/app/Message.h"
#include "platform/interface/Menu.h"
#include "platform/interface/Window.h"

namespace {
// Qt reads a single ampersand as a mnemonic prefix; doubled, it shows as itself, so "Cut & Paste"
// is passed on as "Cut && Paste".
QString MenuText(const char* label) { return QString::fromUtf8(label).replace("&", "&&"); }
}  // namespace

BMenuItem::BMenuItem(const char* label, BMessage* message, char shortcut, uint32 modifiers)
    : BInvoker(message),
      label_(label ? label : ""),
      shortcut_(shortcut),
      modifiers_(modifiers),
      action_(new QAction(MenuText(label_.c_str()))) {
  if (shortcut_ != 0) {
    // Qt's letter key codes equal the upper-case ASCII codes, so 's' has to become 'S' to match
    // Qt::Key_S.
    int key = std::toupper(static_cast<unsigned char>(shortcut_));
    QKeyCombination combination =
        (modifiers_ & B_SHIFT_KEY) ? (Qt::CTRL | Qt::SHIFT | Qt::Key(key)) : (Qt::CTRL | Qt::Key(key));
    action_->setShortcut(QKeySequence(combination));
  }
  QObject::connect(action_, &QAction::triggered, [this] { Invoke(); });
}

BMenuItem::BMenuItem(BMenu* submenu)
    : BInvoker(nullptr), label_(submenu->Name()), submenu_(submenu), action_(new QAction(MenuText(label_.c_str()))) {}

BMenuItem::BMenuItem() : action_(new QAction) { action_->setSeparator(true); }

BMenuItem::~BMenuItem() {
  // The item owns its action and its submenu, so a submenu must not be deleted elsewhere while the
  // item exists.
  delete action_;
  delete submenu_;
}

char BMenuItem::Shortcut(uint32* modifiers) const {
  if (modifiers != nullptr) *modifiers = shortcut_ != 0 ? (modifiers_ | B_COMMAND_KEY) : 0;
  return shortcut_;
}

void BMenuItem::SetMarked(bool marked) {
  marked_ = marked;
  if (marked && menu_ != nullptr && menu_->IsRadioMode()) {
    for (int32 i = 0; i < menu_->CountItems(); ++i) {
      BMenuItem* other = menu_->ItemAt(i);
      // Clears the other marks directly, not through SetMarked, so one change of choice reports
      // MarksChanged once.
      if (other != this && other->marked_) {
        other->marked_ = false;
        other->ShowMark();
      }
    }
  }
  ShowMark();
  if (menu_ != nullptr) menu_->MarksChanged();
}

void BMenuItem::ShowMark() {
  bool checkable = marked_ || (menu_ != nullptr && menu_->IsRadioMode() && submenu_ == nullptr);
  // Checkable has to be set before checked, because Qt ignores setChecked(true) on an action that
  // is not checkable.
  action_->setCheckable(checkable && !action_->isSeparator());
  action_->setChecked(marked_);
}

void BMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  action_->setEnabled(enabled);
}

status_t BMenuItem::Invoke(BMessage* message) {
  // Qt toggles a checkable action before it reports the choice; the menu's rule decides instead.
  ShowMark();
  if (!enabled_ || submenu_ != nullptr || (menu_ != nullptr && !menu_->IsEnabled())) return B_ERROR;
  if (menu_ != nullptr) menu_->ItemChosen(this);
  return BInvoker::Invoke(message);
}

BLooper* BMenuItem::DefaultTarget() const { return menu_ != nullptr ? menu_->Window() : nullptr; }
