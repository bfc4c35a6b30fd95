#pragma once

#include <memory>
#include <vector>

#include "platform/interface/Window.h"
#include "window/Module.h"
#include "window/ModuleTable.h"

class BMenu;
class BMenuBar;
class BMidiPort;
class MainMenuView;
class MidiMonitor;
class PanelView;

// Where the first calculator window opens; each "New Window" opens down and right of the window
// it came from.
inline constexpr BRect kMainWindowFrame(20, 20, 752, 340);

// The calculator window: the shell around the modules of the module table, one shown at a time.
// It keeps the menus, the module switch, the dispatch of each code to the module that owns it,
// and what the modules share: the MIDI port and monitor.
class MainMenuWindow : public BWindow {
 public:
  explicit MainMenuWindow(BRect frame);
  ~MainMenuWindow() override;

  bool QuitRequested() override;
  void MessageReceived(BMessage* message) override;

  void Register();
  void Unregister();

 private:
  // A module of the table, its panel, and the module once built.
  struct ModuleSlot {
    const ModuleRow* row;
    PanelView* panel;
    std::unique_ptr<Module> module;
  };

  void BuildPanels(BRect frame);
  void BuildMenus();
  Module& BuildModule(ModuleSlot& slot);
  void BuildEveryView() override;
  ModuleSlot* SlotOf(const ModuleRow* row);

  void HandleShellCommand(uint32 code);
  BRect NextWindowFrame() const;
  void SwitchModule(ModuleSlot& shown);
  void FocusFirstInput(const ModuleSlot& slot);

  void SetUpMidi();
  void HandlePortMenu(uint32 code);
  void ListPorts();
  void ChoosePort();

  MainMenuView* root_view_ = nullptr;
  BMenuBar* menu_bar_ = nullptr;
  BMenu* port_menu_ = nullptr;
  // The MIDI port and monitor; the port goes first when the window closes.
  std::unique_ptr<BMidiPort> midi_port_;
  std::unique_ptr<MidiMonitor> monitor_;
  ModuleShared shared_;
  // In the order of the table. A module's controls cost more to build than the rest of the
  // window, and most windows show only a few modules: each is built when it is first shown or
  // sent a message.
  std::vector<ModuleSlot> slots_;
};
