/*
 * Builds the delay module's three linked fields and passes their codes to the shared two-input
 * handler, with calc::DelayForTempo as the rule between them; BuildDelayControls must run before
 * HandleDelay, which uses delay_fields_.
 */
#include "calc/Delay.h"
#include "views/Panels.h"
#include "window/MainMenuWindow.h"
#include "window/MessageCodes.h"

namespace {
const TwoInputFieldLayout kDelayFields[] = {
    {"DelayBpmTextControl", "Tempo", codes::kDelayTempo, "120.00"},
    {"DelayFreqTextControl", "Beat Frequency", codes::kBeatFrequency, "4.0"},
    {"DelayTextControl", "Delay", codes::kDelayTime, "500.00"},
};
}  // namespace

void MainMenuWindow::BuildDelayControls() { delay_fields_ = NewTwoInputFields(delay_panel_, kDelayFields); }

void MainMenuWindow::HandleDelay(uint32 code) { HandleTwoInputCode(delay_fields_, code, calc::DelayForTempo); }
