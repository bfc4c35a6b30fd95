#include "calc/Stretch.h"
#include "platform/interface/TextControl.h"
#include "views/Panels.h"
#include "window/MainMenuWindow.h"
#include "window/NewDisplayField.h"

namespace {
constexpr uint32 kStretchSource = FourCC("sorg");
constexpr uint32 kStretchTarget = FourCC("strg");
constexpr uint32 kStretchResult = FourCC("sstr");
}  // namespace

void MainMenuWindow::BuildStretchControls() {
  StretchOrigTextControl =
      NewDisplayField(stretch_panel_, "StretchOrigTextControl", kStretchSource, BRect(20, 75, 100, 100), "120.00");
  StretchTargTextControl =
      NewDisplayField(stretch_panel_, "StretchTargTextControl", kStretchTarget, BRect(20, 145, 100, 170), "120.0");
  StretchTextControl =
      NewDisplayField(stretch_panel_, "StretchTextControl", kStretchResult, BRect(130, 235, 190, 270), "100.00");
}

// The result field is never read back: committing it changes nothing.
void MainMenuWindow::HandleStretch(uint32 code) {
  if (code == kStretchResult) return;
  std::string stretch = calc::StretchForTempos(StretchOrigTextControl->Text(), StretchTargTextControl->Text());
  StretchTextControl->SetText(stretch.c_str());
}
