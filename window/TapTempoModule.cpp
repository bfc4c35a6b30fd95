#include "calc/TapTempo.h"
#include "platform/app/Message.h"
#include "platform/interface/Button.h"
#include "platform/interface/RadioButton.h"
#include "platform/interface/TextControl.h"
#include "platform/kernel/OS.h"
#include "views/Panels.h"
#include "window/MainMenuWindow.h"
#include "window/MessageCodes.h"

namespace {
constexpr uint32 kControlResizing = B_FOLLOW_LEFT | B_FOLLOW_TOP;
constexpr uint32 kControlFlags = B_WILL_DRAW | B_NAVIGABLE;
}  // namespace

// The panel draws the radio buttons' labels beside them. The button comes first, as it stands
// left of them: Tab reaches it right after the tempo.
void MainMenuWindow::BuildTapTempoControls() {
  note_length_panel_->AddChild(new BButton(BRect(170, 62, 290, 86), "TapTempoButton", "Tap Tempo",
                                           new BMessage(codes::kTap), kControlResizing, kControlFlags));
  auto* single = new BRadioButton(BRect(310, 55, 325, 75), "SingleRadio", nullptr, new BMessage(codes::kSingleMode),
                                  kControlResizing, kControlFlags);
  single->SetValue(B_CONTROL_ON);
  single->SetAccessibleName("Single Interval");
  note_length_panel_->AddChild(single);
  auto* mean = new BRadioButton(BRect(310, 75, 325, 95), "MeanRadio", nullptr, new BMessage(codes::kMeanMode),
                                kControlResizing, kControlFlags);
  mean->SetAccessibleName("Round with Last Value");
  note_length_panel_->AddChild(mean);
}

void MainMenuWindow::HandleTapTempo(uint32 code) {
  switch (code) {
    case codes::kSingleMode:
      tap_mode_ = calc::TapMode::kSingleInterval;
      break;
    case codes::kMeanMode:
      tap_mode_ = calc::TapMode::kMeanWithLast;
      break;
    case codes::kTap:
      Tap();
      break;
  }
}

// The first tap only starts the timing; each later one writes the tempo of the interval since
// the one before. Every tap has the note lengths recomputed from the tempo field.
void MainMenuWindow::Tap() {
  bigtime_t now = system_time();
  if (last_tap_time_ != 0) {
    std::string tempo = calc::TempoAfterTap(tap_mode_, BpmTextControl->Text(), calc::TapInterval(last_tap_time_, now));
    BpmTextControl->SetText(tempo.c_str());
  }
  last_tap_time_ = now;
  PostMessage(codes::kTempo);
}
