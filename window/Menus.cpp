/*
 * Fills the menu bar. Each item carries a message with its code, which the window gets in
 * MessageReceived when the item is chosen. The Port menu starts empty and stays reachable through
 * port_menu_.
 */
#include "platform/app/Message.h"
#include "platform/interface/Menu.h"
#include "platform/interface/MenuBar.h"
#include "platform/interface/MenuItem.h"
#include "window/MainMenuWindow.h"
#include "window/MessageCodes.h"

namespace {

// A shortcut of 0 means none; the modifiers come on top of the command key.
struct MenuItemLook {
  const char* label;
  uint32 code;
  char shortcut;
  uint32 modifiers;
};

BMenuItem* NewItem(const MenuItemLook& item) {
  return new BMenuItem(item.label, new BMessage(item.code), item.shortcut, item.modifiers);
}

}  // namespace

void MainMenuWindow::BuildMenus() {
  BRect bar_frame = Bounds();
  // The root view starts at 19, kMenuBarHeight, and a rectangle includes its bottom row, so the
  // two meet without overlap.
  bar_frame.bottom = 18;
  menu_bar_ = new BMenuBar(bar_frame, "MenuBar", B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP, B_ITEMS_IN_ROW, true);
  AddChild(menu_bar_);

  auto* file_menu = new BMenu("File", B_ITEMS_IN_COLUMN);
  auto* modules_menu = new BMenu("Modules", B_ITEMS_IN_COLUMN);
  port_menu_ = new BMenu("Port", B_ITEMS_IN_COLUMN);
  menu_bar_->AddItem(file_menu);
  menu_bar_->AddItem(modules_menu);
  menu_bar_->AddItem(port_menu_);

  file_menu->AddItem(NewItem({"New Window", codes::kNewWindow, 'N', B_SHIFT_KEY}));
  file_menu->AddItem(NewItem({"Open Audio File", codes::kOpenAudioFile, 'O', 0}));
  BMenuItem* preferences = NewItem({"Preferences", codes::kPreferences, 0, 0});
  preferences->SetEnabled(false);
  file_menu->AddItem(preferences);
  file_menu->AddItem(NewItem({"About Tempori...", codes::kAbout, 0, 0}));
  file_menu->AddSeparatorItem();
  file_menu->AddItem(NewItem({"Quit", codes::kQuit, 'Q', 0}));

  for (const ModuleRow& row : ModuleTable()) modules_menu->AddItem(NewItem({row.label, row.code, row.shortcut, 0}));
  // The constructor shows the first row's module, so its item starts marked; the table needs at
  // least one row. Radio mode then moves the mark to the item chosen.
  modules_menu->ItemAt(0)->SetMarked(true);
  modules_menu->SetRadioMode(true);
}
