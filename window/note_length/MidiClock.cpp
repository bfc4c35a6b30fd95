#include <cmath>

#include "calc/NumberText.h"
#include "midi/MidiFunctions.h"
#include "platform/app/Message.h"
#include "platform/interface/CheckBox.h"
#include "platform/interface/TextControl.h"
#include "platform/midi/MidiPort.h"
#include "window/note_length/NoteLengthModule.h"

// At the top of the box right of the tap modes.
void NoteLengthModule::BuildMidiClockControls() {
  SendClockCheckBox =
      new BCheckBox(BRect(170, 41, 300, 60), "SendClockCheckBox", "Send MIDI Clock", new BMessage(codes::kSendClock));
  panel_.AddChild(SendClockCheckBox);
  FollowClockCheckBox = new BCheckBox(BRect(510, 30, 712, 50), "FollowClockCheckBox", "Follow MIDI Clock",
                                      new BMessage(codes::kFollowClock));
  panel_.AddChild(FollowClockCheckBox);
}

// At the tempo shown, while it is a tempo; the port takes a new one from the next beat on.
void NoteLengthModule::SendClockAtShownTempo() {
  if (shared_.midi_port == nullptr) return;
  const float tempo = calc::ReadReal(BpmTextControl->Text());
  const bool sending = SendClockCheckBox->Value() == B_CONTROL_ON && tempo > 0 && std::isfinite(tempo);
  shared_.midi_port->SendClock(sending ? double(tempo) : 0);
}

// Following, the tempo field shows the clock's tempo over its last beat, and the note lengths
// follow it as they follow a typed tempo.
void NoteLengthModule::HandleMidiClock(uint32 code) {
  if (code == codes::kSendClock) {
    SendClockAtShownTempo();
    return;
  }
  if (shared_.monitor == nullptr) return;
  if (code == codes::kFollowClock) {
    shared_.monitor->SetFollowClock(FollowClockCheckBox->Value() == B_CONTROL_ON);
    return;
  }
  const float tempo = shared_.monitor->GetClockTempo();
  if (FollowClockCheckBox->Value() != B_CONTROL_ON) return;
  const std::string text = calc::RealText(tempo);
  if (text == BpmTextControl->Text()) return;
  BpmTextControl->SetText(text.c_str());
  RecomputeNoteLengths();
}

// The monitor taps and follows as the controls were set before MIDI was there; the clock starts
// at the tempo shown.
void NoteLengthModule::MidiReady() {
  shared_.monitor->SetTapTrigger(MidiTapTrigger());
  shared_.monitor->SetFollowClock(FollowClockCheckBox->Value() == B_CONTROL_ON);
  SendClockAtShownTempo();
}
