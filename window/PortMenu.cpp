#include "platform/app/Message.h"
#include "platform/interface/CheckBox.h"
#include "platform/interface/Menu.h"
#include "platform/interface/MenuItem.h"
#include "platform/midi/MidiPort.h"
#include "window/MainMenuWindow.h"
#include "window/MessageCodes.h"

// Opens the first MIDI port and lists every port in the "Port" menu; without one, the menu
// says so and is disabled. The monitor listens either way.
void MainMenuWindow::SetUpMidi() {
  midi_port_ = std::make_unique<BMidiPort>();
  std::vector<std::string> labels = ListPortNames(*midi_port_, port_names_);
  if (labels.empty() || midi_port_->Open(port_names_[0].data()) != B_OK) {
    auto* none = new BMenuItem("NO MIDI PORTS AVAILABLE", new BMessage(codes::kPortChosen));
    none->SetEnabled(false);
    port_menu_->AddItem(none);
    port_menu_->SetEnabled(false);
  } else {
    for (const std::string& label : labels)
      port_menu_->AddItem(new BMenuItem(label.c_str(), new BMessage(codes::kPortChosen)));
    port_menu_->SetRadioMode(true);
    port_menu_->ItemAt(0)->SetMarked(true);
  }
  monitor_ = std::make_unique<MidiMonitor>(BMessenger(this));
  monitor_->SetTapTrigger(MidiTapTrigger());
  monitor_->SetFollowClock(FollowClockCheckBox->Value() == B_CONTROL_ON);
  SendClockAtShownTempo();
  midi_port_->Connect(monitor_.get());
  midi_port_->Start();
}

// The menu has marked the chosen item; only the ports with a name-table entry can be reopened.
void MainMenuWindow::ChoosePort() {
  if (midi_port_ == nullptr) return;
  for (int32 index = 0; index < kNamedPortCount; ++index) {
    BMenuItem* item = port_menu_->ItemAt(index);
    if (item == nullptr) return;
    if (!item->IsMarked()) continue;
    midi_port_->Stop();
    midi_port_->Close();
    midi_port_->Open(port_names_[size_t(index)].data());
    midi_port_->Start();
    return;
  }
}
