#include "calc/Stretch.h"
#include "views/Panels.h"
#include "window/MainMenuWindow.h"

namespace {
const TwoInputFieldLayout kStretchFields[] = {
    {"StretchOrigTextControl", "Original Tempo", FourCC("sorg"), "120.00"},
    {"StretchTargTextControl", "Target Tempo", FourCC("strg"), "120.0"},
    {"StretchTextControl", "Stretch", FourCC("sstr"), "100.00"},
};
}  // namespace

void MainMenuWindow::BuildStretchControls() { stretch_fields_ = NewTwoInputFields(stretch_panel_, kStretchFields); }

void MainMenuWindow::HandleStretch(uint32 code) {
  HandleTwoInputCode(stretch_fields_, code, calc::StretchForTempos);
}
