/*
 * Keeps one program number in step across a zero-based, a one-based and an octal field and sends
 * it as a MIDI program change. An octal entry is converted to the zero-based text and that to the
 * one-based text, with each step posting the code of the next to the window. The one-based step
 * refills the other two fields and calls SendProgramChange, which reads the channel menu and the
 * bank fields at that moment. A received program change takes its own branch and writes the three
 * fields directly.
 */
#include "window/patch_change/PatchChangeModule.h"

#include <string>

#include "calc/BankSelect.h"
#include "calc/NumberText.h"
#include "calc/OctalName.h"
#include "midi/MidiFunctions.h"
#include "platform/app/Message.h"
#include "platform/interface/MenuField.h"
#include "platform/interface/MenuItem.h"
#include "platform/interface/PopUpMenu.h"
#include "platform/interface/TextControl.h"
#include "platform/interface/Window.h"
#include "platform/kernel/OS.h"
#include "platform/midi/MidiPort.h"
#include "window/NewDisplayField.h"

namespace {

constexpr int kChannelCount = 16;
constexpr uchar kBankSelectMsb = 0;
constexpr uchar kBankSelectLsb = 32;

// The channel and bank codes are claimed here although MessageReceived does nothing for them;
// their controls are read when a program is sent.
constexpr uint32 kPatchChangeCodes[] = {codes::kZeroBasedEntry, codes::kOneBasedEntry, codes::kOctalEntry,
                                        kProgramChangeReceived, codes::kPatchChannel,  codes::kBankMsb,
                                        codes::kBankLsb};

}  // namespace

PatchChangeModule::PatchChangeModule(const ModuleContext& context) : Module(context) {
  ZeroBasedTextControl =
      NewDisplayField(&panel_, "ZeroBasedTextControl", "0 based", codes::kZeroBasedEntry, BRect(20, 110, 100, 125));
  OneBasedTextControl =
      NewDisplayField(&panel_, "OneBasedTextControl", "1 based", codes::kOneBasedEntry, BRect(180, 110, 260, 125));
  OctTextControl = NewDisplayField(&panel_, "OctTextControl", "Octal", codes::kOctalEntry, BRect(20, 185, 100, 200));

  auto* channels = new BPopUpMenu("1", true, true, B_ITEMS_IN_COLUMN);
  // The items share one message code, so the message does not tell which channel was picked;
  // SendProgramChange works it out from the marked item's position.
  for (int channel = 1; channel <= kChannelCount; ++channel)
    channels->AddItem(new BMenuItem(std::to_string(channel).c_str(), new BMessage(codes::kPatchChannel), 0, 0));
  channels->ItemAt(0)->SetMarked(true);
  ChannelMenuField = new BMenuField(BRect(180, 175, 260, 205), "ChannelMenuField", nullptr, channels,
                                    B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW | B_NAVIGABLE);
  ChannelMenuField->SetAccessibleName("Channel");
  panel_.AddChild(ChannelMenuField);
  BankMsbTextControl =
      NewDisplayField(&panel_, "BankMsbTextControl", "Bank MSB", codes::kBankMsb, BRect(20, 260, 100, 275));
  BankLsbTextControl =
      NewDisplayField(&panel_, "BankLsbTextControl", "Bank LSB", codes::kBankLsb, BRect(180, 260, 260, 275));
}

bool PatchChangeModule::Owns(uint32 code) { return IsOneOf(code, kPatchChangeCodes); }

// On the channel chosen, after the bank select of each bank field that holds a number 0-127.
// (MIDI is set up once the window has been painted; nothing is sent before.)
void PatchChangeModule::SendProgramChange(uchar program) {
  if (shared_.midi_port == nullptr) return;
  const BMenuItem* marked = ChannelMenuField->Menu()->FindMarked();
  uchar channel = 1;
  // The item at index 9 is channel 10. With no item marked, the null pointer matches none and
  // channel 1 stands.
  for (int32 i = 0; i < ChannelMenuField->Menu()->CountItems(); ++i)
    if (ChannelMenuField->Menu()->ItemAt(i) == marked) channel = uchar(i + 1);
  const uint32 now = uint32(system_time() / 1000);
  // Bank selects go out ahead of the program change because a MIDI receiver applies the bank at
  // the next program change. The test is for a value being present, so bank 0 is sent too, and
  // each of the two fields is skipped independently.
  if (auto msb = calc::BankValue(BankMsbTextControl->Text()))
    shared_.midi_port->ControlChange(channel, kBankSelectMsb, *msb, now);
  if (auto lsb = calc::BankValue(BankLsbTextControl->Text()))
    shared_.midi_port->ControlChange(channel, kBankSelectLsb, *lsb, now);
  shared_.midi_port->ProgramChange(channel, program, now);
}

// Every typed entry ends in the one-based step, which alone sends the program change; a
// received one fills the fields and sends nothing back.
void PatchChangeModule::MessageReceived(BMessage* message) {
  switch (message->what) {
    case codes::kZeroBasedEntry: {
      const int32 zero_based = calc::ReadInteger(ZeroBasedTextControl->Text());
      // Widened before adding, since 2147483647 + 1 does not fit an int32. Entering 5 writes 6
      // here, and the posted step then sends program byte 5.
      OneBasedTextControl->SetText(std::to_string(int64_t(zero_based) + 1).c_str());
      window_.PostMessage(codes::kOneBasedEntry);
      break;
    }
    case codes::kOneBasedEntry: {
      const int32 one_based = calc::ReadInteger(OneBasedTextControl->Text());
      const bool is_program = one_based >= 1 && one_based <= 128;
      // Entering 200 leaves the octal text as it was, while the zero-based field still changes to
      // 199.
      if (is_program) OctTextControl->SetText(calc::Int2Oct(one_based - 1).c_str());
      ZeroBasedTextControl->SetText(std::to_string(int64_t(one_based) - 1).c_str());
      // A number outside 1-128 is no program: its byte would corrupt the MIDI stream.
      if (is_program) SendProgramChange(uchar(one_based - 1));
      break;
    }
    case codes::kOctalEntry:
      ZeroBasedTextControl->SetText(std::to_string(calc::Oct2Int(OctTextControl->Text())).c_str());
      window_.PostMessage(codes::kZeroBasedEntry);
      break;
    case kProgramChangeReceived: {
      // Without a monitor the fields show program 0, one-based 1. Going through the posted steps
      // instead would end in SendProgramChange and echo the program.
      const int32 program = shared_.monitor != nullptr ? shared_.monitor->GetProgNum() : 0;
      ZeroBasedTextControl->SetText(std::to_string(program).c_str());
      OneBasedTextControl->SetText(std::to_string(program + 1).c_str());
      OctTextControl->SetText(calc::Int2Oct(program).c_str());
      break;
    }
    default:  // the channel and the banks wait for a program
      break;
  }
}
