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
    {codes::kPatchModule, "Tempori - Patch Change", 330, 260, "ZeroBasedTextControl"},
    {codes::kFrequencyModule, "Tempori - Note Frequency", 330, 260, "FreqMenuField"},
    {codes::kFileTempoModule, "Tempori - File Tempo", 420, 300, "FileTempoDetectedTextControl"},
};

}  // namespace

// Hides every other panel, retitles and resizes the window, shows the module's panel and puts the
// keyboard focus into its first input; nothing is recomputed and the "Modules" marks are left to
// the menu.
void MainMenuWindow::SwitchModule(uint32 code) {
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
