#include <string>

#include "calc/BankSelect.h"
#include "calc/NumberText.h"
#include "calc/OctalName.h"
#include "platform/app/Message.h"
#include "platform/interface/MenuField.h"
#include "platform/interface/MenuItem.h"
#include "platform/interface/PopUpMenu.h"
#include "platform/interface/TextControl.h"
#include "platform/kernel/OS.h"
#include "platform/midi/MidiPort.h"
#include "views/Panels.h"
#include "window/MainMenuWindow.h"
#include "window/MessageCodes.h"
#include "window/NewDisplayField.h"

namespace {

constexpr int kChannelCount = 16;
constexpr uchar kBankSelectMsb = 0;
constexpr uchar kBankSelectLsb = 32;

}  // namespace

void MainMenuWindow::BuildPatchChangeControls() {
  ZeroBasedTextControl = NewDisplayField(patch_panel_, "ZeroBasedTextControl", "0 based", codes::kZeroBasedEntry,
                                         BRect(20, 110, 100, 125));
  OneBasedTextControl =
      NewDisplayField(patch_panel_, "OneBasedTextControl", "1 based", codes::kOneBasedEntry, BRect(180, 110, 260, 125));
  OctTextControl =
      NewDisplayField(patch_panel_, "OctTextControl", "Octal", codes::kOctalEntry, BRect(20, 185, 100, 200));

  auto* channels = new BPopUpMenu("1", true, true, B_ITEMS_IN_COLUMN);
  for (int channel = 1; channel <= kChannelCount; ++channel)
    channels->AddItem(new BMenuItem(std::to_string(channel).c_str(), new BMessage(codes::kPatchChannel), 0, 0));
  channels->ItemAt(0)->SetMarked(true);
  ChannelMenuField = new BMenuField(BRect(180, 175, 260, 205), "ChannelMenuField", nullptr, channels,
                                    B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW | B_NAVIGABLE);
  ChannelMenuField->SetAccessibleName("Channel");
  patch_panel_->AddChild(ChannelMenuField);
  BankMsbTextControl =
      NewDisplayField(patch_panel_, "BankMsbTextControl", "Bank MSB", codes::kBankMsb, BRect(20, 260, 100, 275));
  BankLsbTextControl =
      NewDisplayField(patch_panel_, "BankLsbTextControl", "Bank LSB", codes::kBankLsb, BRect(180, 260, 260, 275));
}

// On the channel chosen, after the bank select of each bank field that holds a number 0-127.
// (MIDI is set up once the window has been painted; nothing is sent before.)
void MainMenuWindow::SendProgramChange(uchar program) {
  if (midi_port_ == nullptr) return;
  const BMenuItem* marked = ChannelMenuField->Menu()->FindMarked();
  uchar channel = 1;
  for (int32 i = 0; i < ChannelMenuField->Menu()->CountItems(); ++i)
    if (ChannelMenuField->Menu()->ItemAt(i) == marked) channel = uchar(i + 1);
  const uint32 now = uint32(system_time() / 1000);
  if (auto msb = calc::BankValue(BankMsbTextControl->Text()))
    midi_port_->ControlChange(channel, kBankSelectMsb, *msb, now);
  if (auto lsb = calc::BankValue(BankLsbTextControl->Text()))
    midi_port_->ControlChange(channel, kBankSelectLsb, *lsb, now);
  midi_port_->ProgramChange(channel, program, now);
}

// Every typed entry ends in the one-based step, which alone sends the program change; a
// received one fills the fields and sends nothing back.
void MainMenuWindow::HandlePatchChange(uint32 code) {
  switch (code) {
    case codes::kZeroBasedEntry: {
      const int32 zero_based = calc::ReadInteger(ZeroBasedTextControl->Text());
      OneBasedTextControl->SetText(std::to_string(int64_t(zero_based) + 1).c_str());
      PostMessage(codes::kOneBasedEntry);
      break;
    }
    case codes::kOneBasedEntry: {
      const int32 one_based = calc::ReadInteger(OneBasedTextControl->Text());
      const bool is_program = one_based >= 1 && one_based <= 128;
      if (is_program) OctTextControl->SetText(calc::Int2Oct(one_based - 1).c_str());
      ZeroBasedTextControl->SetText(std::to_string(int64_t(one_based) - 1).c_str());
      // A number outside 1-128 is no program: its byte would corrupt the MIDI stream.
      if (is_program) SendProgramChange(uchar(one_based - 1));
      break;
    }
    case codes::kOctalEntry:
      ZeroBasedTextControl->SetText(std::to_string(calc::Oct2Int(OctTextControl->Text())).c_str());
      PostMessage(codes::kZeroBasedEntry);
      break;
    case kProgramChangeReceived: {
      const int32 program = monitor_ != nullptr ? monitor_->GetProgNum() : 0;
      ZeroBasedTextControl->SetText(std::to_string(program).c_str());
      OneBasedTextControl->SetText(std::to_string(program + 1).c_str());
      OctTextControl->SetText(calc::Int2Oct(program).c_str());
      break;
    }
    default:  // kSecondOctalEntry does nothing; the channel and the banks wait for a program
      break;
  }
}
