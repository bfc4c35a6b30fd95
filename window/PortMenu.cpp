#include <algorithm>

#include "midi/MidiFunctions.h"
#include "platform/app/Message.h"
#include "platform/interface/Menu.h"
#include "platform/interface/MenuItem.h"
#include "platform/midi/MidiPort.h"
#include "window/MainMenuWindow.h"
#include "window/MessageCodes.h"

// Opens the first MIDI port and lists every port in the "Port" menu, and keeps the list up to
// date as devices come and go. The monitor listens either way.
void MainMenuWindow::SetUpMidi() {
  midi_port_ = std::make_unique<BMidiPort>();
  monitor_ = std::make_unique<MidiMonitor>(BMessenger(this));
  shared_.midi_port = midi_port_.get();
  shared_.monitor = monitor_.get();
  for (ModuleSlot& slot : slots_)
    if (slot.module != nullptr) slot.module->MidiReady();
  midi_port_->Connect(monitor_.get());
  midi_port_->Start();
  midi_port_->WatchDevices(BMessenger(this), codes::kPortsChanged);
  ListPorts();
}

void MainMenuWindow::HandlePortMenu(uint32 code) {
  if (midi_port_ == nullptr) return;
  if (code == codes::kPortsChanged)
    ListPorts();
  else
    ChoosePort();
}

// The open port stays open while it is there; without one, the first port there is opens. With
// none, the menu still opens, to show that there is none.
void MainMenuWindow::ListPorts() {
  const std::vector<std::string> ports = ListPortNames(*midi_port_);
  const std::string open = midi_port_->PortName();
  if (std::find(ports.begin(), ports.end(), open) == ports.end()) {
    if (!open.empty()) midi_port_->Close();
    if (!ports.empty()) midi_port_->Open(ports[0].c_str());
  }
  port_menu_->RemoveItems(0, port_menu_->CountItems(), true);
  port_menu_->SetRadioMode(!ports.empty());
  if (ports.empty()) {
    auto* none = new BMenuItem("NO MIDI PORTS AVAILABLE", new BMessage(codes::kPortChosen));
    none->SetEnabled(false);
    port_menu_->AddItem(none);
    return;
  }
  for (const std::string& port : ports) {
    auto* message = new BMessage(codes::kPortChosen);
    message->AddString(codes::kPortNameField, port.c_str());
    auto* item = new BMenuItem(PortLabel(port).c_str(), message);
    port_menu_->AddItem(item);
    if (port == midi_port_->PortName()) item->SetMarked(true);
  }
}

// The menu has marked the chosen item, whose message names the port; the port is reopened
// whatever the open returns, even when it is the open one.
void MainMenuWindow::ChoosePort() {
  BMenuItem* chosen = port_menu_->FindMarked();
  const char* name = nullptr;
  if (chosen == nullptr || chosen->Message()->FindString(codes::kPortNameField, &name) != B_OK) return;
  midi_port_->Stop();
  midi_port_->Close();
  midi_port_->Open(name);
  midi_port_->Start();
}
