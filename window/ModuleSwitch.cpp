#include "views/Panels.h"
#include "window/MainMenuWindow.h"
#include "window/MessageCodes.h"

namespace {

struct ModuleLook {
  uint32 code;
  const char* title;
  float width;
  float height;
  const char* first_input;  // the view that takes the keyboard focus when the module shows
};

constexpr ModuleLook kModules[] = {
    {codes::kNoteLengthModule, "Tempori - Note Length", 732, 320, "BpmTextControl"},
    {codes::kDelayModule, "Tempori - Delay", 330, 320, "DelayBpmTextControl"},
    {codes::kStretchModule, "Tempori - Time Stretch", 330, 320, "StretchOrigTextControl"},
    {codes::kLoopModule, "Tempori - Loop/Sample", 382, 320, "LoopBarsTextControl"},
    {codes::kTimeCodeModule, "Tempori - Time Code", 382, 320, "Hour1TextControl"},
    {codes::kPatchModule, "Tempori - Patch Change", 330, 320, "ZeroBasedTextControl"},
    {codes::kFrequencyModule, "Tempori - Note Frequency", 330, 320, "FreqMenuField"},
    {codes::kFileTempoModule, "Tempori - File Tempo", 420, 490, "FileTempoOpenButton"},
};

struct ModuleOfOwner {
  CodeOwner owner;
  uint32 module_code;
};

constexpr ModuleOfOwner kModuleOfOwner[] = {
    {CodeOwner::kDelay, codes::kDelayModule},
    {CodeOwner::kStretch, codes::kStretchModule},
    {CodeOwner::kLoop, codes::kLoopModule},
    {CodeOwner::kAudioImport, codes::kLoopModule},
    {CodeOwner::kTimeCode, codes::kTimeCodeModule},
    {CodeOwner::kPatchChange, codes::kPatchModule},
    {CodeOwner::kNoteFrequency, codes::kFrequencyModule},
    {CodeOwner::kFileTempo, codes::kFileTempoModule},
};

}  // namespace

// A module's controls cost more to build than the rest of the window, and most windows show only
// a few modules: each is built when it is first shown or sent a message, in its own order.
void MainMenuWindow::BuildModule(uint32 module_code) {
  if (built_modules_.count(module_code) != 0) return;
  built_modules_.insert(module_code);
  switch (module_code) {
    case codes::kNoteLengthModule:
      // In reading order, which Tab follows: the tempo, the tap controls and the clock's, then
      // the note lengths row by row.
      BuildTempoField();
      BuildTapTempoControls();
      BuildMidiClockControls();
      BuildTapBoxControls();
      BuildNoteLengthControls();
      break;
    case codes::kDelayModule:
      BuildDelayControls();
      break;
    case codes::kStretchModule:
      BuildStretchControls();
      break;
    case codes::kLoopModule:
      BuildLoopStatusTexts();
      BuildLoopControls();
      break;
    case codes::kTimeCodeModule:
      BuildTimeCodeSign();
      BuildTimeCodeSelectors();
      BuildTimeCodeFields();
      break;
    case codes::kPatchModule:
      BuildPatchChangeControls();
      break;
    case codes::kFrequencyModule:
      BuildNoteMenu();
      BuildNoteFrequencyFields();
      break;
    case codes::kFileTempoModule:
      BuildFileTempoControls();
      break;
    default:
      built_modules_.erase(module_code);
  }
}

// The module whose controls the messages of that owner read or set; the window's own codes need
// none, or say which (SwitchModule), and Note Length Calc is always built.
void MainMenuWindow::BuildModuleOf(CodeOwner owner) {
  for (const ModuleOfOwner& entry : kModuleOfOwner)
    if (entry.owner == owner) BuildModule(entry.module_code);
}

// Asked for a view it does not have, the window builds every module, so that any control can be
// found by its name whether its module has been shown or not.
void MainMenuWindow::BuildEveryView() {
  for (const ModuleLook& module : kModules) BuildModule(module.code);
}

// Hides every other panel, retitles and resizes the window, shows the module's panel and puts the
// keyboard focus into its first input; nothing is recomputed and the "Modules" marks are left to
// the menu.
void MainMenuWindow::SwitchModule(uint32 code) {
  BuildModule(code);
  // In the order of kModules.
  PanelView* panels[] = {note_length_panel_, delay_panel_, stretch_panel_, loop_panel_,
                         code_panel_,        patch_panel_, freq_panel_,    file_tempo_panel_};
  for (size_t i = 0; i < std::size(kModules); ++i) {
    if (kModules[i].code != code) continue;
    for (PanelView* other : panels)
      if (other != panels[i] && !other->IsHidden()) other->Hide();
    SetTitle(kModules[i].title);
    ResizeTo(kModules[i].width, kModules[i].height);
    if (panels[i]->IsHidden()) panels[i]->Show();
    FocusFirstInput(code);
  }
  if (code == codes::kFileTempoModule) FileTempoShown();
}

void MainMenuWindow::FocusFirstInput(uint32 module_code) {
  for (const ModuleLook& module : kModules)
    if (BView* input = module.code == module_code ? FindView(module.first_input) : nullptr) input->MakeFocus(true);
}
