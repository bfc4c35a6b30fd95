#include <string>

#include "calc/NumberText.h"
#include "calc/OctalName.h"
#include "platform/interface/TextControl.h"
#include "platform/kernel/OS.h"
#include "platform/midi/MidiPort.h"
#include "views/Panels.h"
#include "window/MainMenuWindow.h"
#include "window/MessageCodes.h"
#include "window/NewDisplayField.h"

namespace {

constexpr uchar kPatchChannel = 1;

}  // namespace

void MainMenuWindow::BuildPatchChangeControls() {
  ZeroBasedTextControl = NewDisplayField(patch_panel_, "ZeroBasedTextControl", "0 based", codes::kZeroBasedEntry,
                                         BRect(20, 110, 100, 125));
  OneBasedTextControl =
      NewDisplayField(patch_panel_, "OneBasedTextControl", "1 based", codes::kOneBasedEntry, BRect(180, 110, 260, 125));
  OctTextControl =
      NewDisplayField(patch_panel_, "OctTextControl", "Octal", codes::kOctalEntry, BRect(20, 185, 100, 200));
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
      // (MIDI is set up once the window has been painted; nothing is sent before.)
      if (is_program && midi_port_ != nullptr)
        midi_port_->ProgramChange(kPatchChannel, uchar(one_based - 1), uint32(system_time() / 1000));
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
    default:  // kSecondOctalEntry does nothing
      break;
  }
}
