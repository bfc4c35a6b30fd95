#pragma once

#include "platform/support/SupportDefs.h"
#include "window/Module.h"

class BMenuField;
class BTextControl;

namespace codes {
inline constexpr uint32 kPatchModule = FourCC("ptch");
inline constexpr uint32 kZeroBasedEntry = FourCC("0127");
inline constexpr uint32 kOneBasedEntry = FourCC("0128");
inline constexpr uint32 kOctalEntry = FourCC("octl");
// The channel and the bank of the program changes sent, read when one is sent.
inline constexpr uint32 kPatchChannel = FourCC("pchn");
inline constexpr uint32 kBankMsb = FourCC("bmsb");
inline constexpr uint32 kBankLsb = FourCC("blsb");
}  // namespace codes

// Patch Change Calc: a program number zero-based, one-based and in octal, sent as a program
// change on the MIDI output and filled in from one received.
class PatchChangeModule : public Module {
 public:
  explicit PatchChangeModule(const ModuleContext& context);
  static bool Owns(uint32 code);

  void MessageReceived(BMessage* message) override;

 private:
  void SendProgramChange(uchar program);

  BTextControl* ZeroBasedTextControl = nullptr;
  BTextControl* OneBasedTextControl = nullptr;
  BTextControl* OctTextControl = nullptr;
  BMenuField* ChannelMenuField = nullptr;
  BTextControl* BankMsbTextControl = nullptr;
  BTextControl* BankLsbTextControl = nullptr;
};
