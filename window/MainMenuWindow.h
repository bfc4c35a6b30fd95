#pragma once

#include <array>
#include <memory>

#include "calc/NoteLength.h"
#include "midi/MidiFunctions.h"
#include "platform/interface/Window.h"

class BMenu;
class BMenuBar;
class BMidiPort;
class BTextControl;
class CodeDrawView;
class DelayDrawView;
class FreqDrawView;
class LoopDrawView;
class MainMenuView;
class NoteLengthDrawView;
class PanelView;
class PatchDrawView;
class StretchDrawView;

// Where every calculator window opens, the first one and each "New Window" alike.
inline constexpr BRect kMainWindowFrame(20, 20, 752, 340);

// The calculator window: seven modules, one shown at a time, switched by the "Modules" menu.
class MainMenuWindow : public BWindow {
 public:
  explicit MainMenuWindow(BRect frame);
  ~MainMenuWindow() override;

  bool QuitRequested() override;
  void MessageReceived(BMessage* message) override;

  void Register();
  void Unregister();

 private:
  void BuildPanels(BRect frame);
  void BuildMenus();
  void BuildNoteLengthControls();
  void SetUpMidi();
  void BuildPatchChangeControls();

  void HandleShellCommand(uint32 code);
  void SwitchModule(uint32 code);
  void HandleNoteLength(uint32 code);
  void RecomputeNoteLengths();
  void ReverseNoteLengthEdit(int row);
  void ChoosePort();
  void HandlePatchChange(uint32 code);

  // Shell.
  MainMenuView* root_view_ = nullptr;
  NoteLengthDrawView* note_length_panel_ = nullptr;
  DelayDrawView* delay_panel_ = nullptr;
  StretchDrawView* stretch_panel_ = nullptr;
  LoopDrawView* loop_panel_ = nullptr;
  CodeDrawView* code_panel_ = nullptr;
  PatchDrawView* patch_panel_ = nullptr;
  FreqDrawView* freq_panel_ = nullptr;
  BMenuBar* menu_bar_ = nullptr;
  BMenu* port_menu_ = nullptr;

  // MIDI port and monitor; the port goes first when the window closes.
  std::unique_ptr<BMidiPort> midi_port_;
  std::unique_ptr<MidiMonitor> monitor_;
  PortNameTable port_names_{};

  // Note Length Calc.
  BTextControl* BpmTextControl = nullptr;
  std::array<BTextControl*, calc::kNoteLengthCount> note_length_fields_{};
  std::array<bool, calc::kNoteLengthCount> keep_flags_{};

  // Patch Change Calc.
  BTextControl* ZeroBasedTextControl = nullptr;
  BTextControl* OneBasedTextControl = nullptr;
  BTextControl* OctTextControl = nullptr;
};
