#include "calc/Delay.h"
#include "platform/interface/TextControl.h"
#include "views/Panels.h"
#include "window/MainMenuWindow.h"
#include "window/NewDisplayField.h"

namespace {
constexpr uint32 kDelayTempo = FourCC("dbpm");
constexpr uint32 kDelayFrequency = FourCC("dfrq");
constexpr uint32 kDelayResult = FourCC("ddel");
}  // namespace

void MainMenuWindow::BuildDelayControls() {
  DelayBpmTextControl =
      NewDisplayField(delay_panel_, "DelayBpmTextControl", kDelayTempo, BRect(20, 75, 100, 100), "120.00");
  DelayFreqTextControl =
      NewDisplayField(delay_panel_, "DelayFreqTextControl", kDelayFrequency, BRect(20, 145, 100, 170), "4.0");
  DelayTextControl = NewDisplayField(delay_panel_, "DelayTextControl", kDelayResult, BRect(130, 235, 190, 270), "500.00");
}

// The result field is never read back: committing it changes nothing.
void MainMenuWindow::HandleDelay(uint32 code) {
  if (code == kDelayResult) return;
  std::string delay = calc::DelayForTempo(DelayBpmTextControl->Text(), DelayFreqTextControl->Text());
  DelayTextControl->SetText(delay.c_str());
}
