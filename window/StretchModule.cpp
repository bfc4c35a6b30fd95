/*
 * Ties the stretch panel's three fields to calc::StretchForTempos through the shared two-input
 * functions.
 */
#include "calc/Stretch.h"
#include "views/Panels.h"
#include "window/MainMenuWindow.h"
#include "window/MessageCodes.h"

namespace {
// Order counts: rows 0 and 1 become the calculation's first and second argument, row 2 takes its
// result.
const TwoInputFieldLayout kStretchFields[] = {
    {"StretchOrigTextControl", "Original Tempo", codes::kOriginalTempo, "120.00"},
    {"StretchTargTextControl", "Target Tempo", codes::kTargetTempo, "120.0"},
    {"StretchTextControl", "Stretch", codes::kStretch, "100.00"},
};
}  // namespace

void MainMenuWindow::BuildStretchControls() { stretch_fields_ = NewTwoInputFields(stretch_panel_, kStretchFields); }

void MainMenuWindow::HandleStretch(uint32 code) { HandleTwoInputCode(stretch_fields_, code, calc::StretchForTempos); }
