#pragma once

#include <memory>
#include <span>

#include "platform/interface/Rect.h"
#include "platform/support/SupportDefs.h"
#include "window/Module.h"

class PanelView;

// How wide a module's panel is made. The narrow modules' panels are 330 wider than the window
// they open in, and follow its sides: their right edge stays that far beyond the window's as it
// shrinks to their width, so their artwork never shows its own edge.
enum class PanelWidth { kWindow, kWidened };

// One module: everything the window, its menus and the tests know of it.
struct ModuleRow {
  uint32 code;        // the "Modules" item's message and the module's own name in the code
  const char* label;  // of its "Modules" item
  char shortcut;      // with the command key
  const char* title;  // of the window while it shows
  float width;        // the window's size while it shows
  float height;
  const char* panel_name;
  PanelWidth panel_width;
  PanelView* (*new_panel)(BRect frame, const char* name);
  const char* first_input;    // the view of its panel that takes the keyboard focus when it shows
  bool (*owns)(uint32 code);  // the codes its handlers take
  std::unique_ptr<Module> (*make)(const ModuleContext& context);
};

// The modules in the order of the "Modules" menu; the first shows when a window opens.
std::span<const ModuleRow> ModuleTable();

// The row of the module whose code it is, or whose handlers take the code; null for neither.
const ModuleRow* ModuleOfCode(uint32 code);
const ModuleRow* ModuleOwning(uint32 code);

template <class Panel>
PanelView* NewPanel(BRect frame, const char* name) {
  return new Panel(frame, name);
}

template <class ModuleClass>
std::unique_ptr<Module> MakeModule(const ModuleContext& context) {
  return std::make_unique<ModuleClass>(context);
}
