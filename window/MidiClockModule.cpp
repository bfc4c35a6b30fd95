#include <cmath>

#include "calc/NumberText.h"
#include "platform/app/Message.h"
#include "platform/interface/CheckBox.h"
#include "platform/interface/TextControl.h"
#include "platform/midi/MidiPort.h"
#include "views/Panels.h"
#include "window/MainMenuWindow.h"
#include "window/MessageCodes.h"

// At the top of the box right of the tap modes.
void MainMenuWindow::BuildMidiClockControls() {
  SendClockCheckBox =
      new BCheckBox(BRect(170, 41, 300, 60), "SendClockCheckBox", "Send MIDI Clock", new BMessage(codes::kSendClock));
  note_length_panel_->AddChild(SendClockCheckBox);
  FollowClockCheckBox = new BCheckBox(BRect(510, 30, 712, 50), "FollowClockCheckBox", "Follow MIDI Clock",
                                      new BMessage(codes::kFollowClock));
  note_length_panel_->AddChild(FollowClockCheckBox);
}

// At the tempo shown, while it is a tempo; the port takes a new one from the next beat on.
void MainMenuWindow::SendClockAtShownTempo() {
  if (midi_port_ == nullptr) return;
  const float tempo = calc::ReadReal(BpmTextControl->Text());
  const bool sending = SendClockCheckBox->Value() == B_CONTROL_ON && tempo > 0 && std::isfinite(tempo);
  midi_port_->SendClock(sending ? double(tempo) : 0);
}

// Following, the tempo field shows the clock's tempo over its last beat, and the note lengths
// follow it as they follow a typed tempo.
void MainMenuWindow::HandleMidiClock(uint32 code) {
  if (code == codes::kSendClock) {
    SendClockAtShownTempo();
    return;
  }
  if (monitor_ == nullptr) return;
  if (code == codes::kFollowClock) {
    monitor_->SetFollowClock(FollowClockCheckBox->Value() == B_CONTROL_ON);
    return;
  }
  const float tempo = monitor_->GetClockTempo();
  if (FollowClockCheckBox->Value() != B_CONTROL_ON) return;
  const std::string text = calc::RealText(tempo);
  if (text == BpmTextControl->Text()) return;
  BpmTextControl->SetText(text.c_str());
  RecomputeNoteLengths();
}
