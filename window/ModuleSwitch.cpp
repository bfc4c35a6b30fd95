#include "platform/app/Message.h"
#include "views/PanelView.h"
#include "window/MainMenuWindow.h"

Module& MainMenuWindow::BuildModule(ModuleSlot& slot) {
  if (slot.module == nullptr) slot.module = slot.row->make({this, slot.panel, &shared_});
  return *slot.module;
}

// Asked for a view it does not have, the window builds every module, so that any control can be
// found by its name whether its module has been shown or not.
void MainMenuWindow::BuildEveryView() {
  for (ModuleSlot& slot : slots_) BuildModule(slot);
}

MainMenuWindow::ModuleSlot* MainMenuWindow::SlotOf(const ModuleRow* row) {
  for (ModuleSlot& slot : slots_)
    if (slot.row == row) return &slot;
  return nullptr;
}

// Hides every other panel, retitles and resizes the window, shows the module's panel and puts the
// keyboard focus into its first input; nothing is recomputed and the "Modules" marks are left to
// the menu.
void MainMenuWindow::SwitchModule(ModuleSlot& shown) {
  Module& module = BuildModule(shown);
  for (ModuleSlot& other : slots_)
    if (&other != &shown && !other.panel->IsHidden()) other.panel->Hide();
  SetTitle(shown.row->title);
  ResizeTo(shown.row->width, shown.row->height);
  if (shown.panel->IsHidden()) shown.panel->Show();
  shared_.shown_module = shown.row->code;
  FocusFirstInput(shown);
  module.Shown();
}

void MainMenuWindow::FocusFirstInput(const ModuleSlot& slot) {
  if (BView* input = FindView(slot.row->first_input)) input->MakeFocus(true);
}
