#pragma once

#include <array>

#include "calc/NoteFrequency.h"
#include "calc/NoteTable.h"
#include "platform/support/SupportDefs.h"
#include "window/Module.h"

class BMenuItem;
class BStringView;
class BTextControl;

namespace codes {
inline constexpr uint32 kFrequencyModule = FourCC("freq");
inline constexpr uint32 kOvertoneIndex = FourCC("xval");
inline constexpr uint32 kA4Reference = FourCC("a4rf");
// A frequency typed into the fundamental's field.
inline constexpr uint32 kFundamentalEntry = FourCC("fnfq");
// What every result field sends; the module takes it and does nothing.
inline constexpr uint32 kFrequencyResult = FourCC("nofq");
}  // namespace codes

// Note Frequency Calc: a note's frequency and overtones at an A4 reference, the note nearest to
// a typed frequency, and the note played on the MIDI input. The note codes are calc/NoteTable.h's.
class NoteFrequencyModule : public Module {
 public:
  explicit NoteFrequencyModule(const ModuleContext& context);
  static bool Owns(uint32 code);

  void MessageReceived(BMessage* message) override;

 private:
  void BuildNoteMenu();
  void BuildNoteFrequencyFields();
  void MIDI2Freq(int32 note);
  void MarkNote(int32 note);
  void ChangeA4Reference();
  void FundamentalTyped();
  void ShowOvertones(float fundamental);

  std::array<BMenuItem*, calc::kNoteCount> note_items_{};
  BTextControl* NoteFreqTextControl = nullptr;
  std::array<BTextControl*, calc::kOvertoneCount> overtone_fields_{};
  BTextControl* XthValueTextControl = nullptr;
  BTextControl* XOvertoneTextControl = nullptr;
  int32 XthValue = 8;
  BTextControl* A4TextControl = nullptr;
  float A4Reference = calc::kStandardA4;
  BStringView* CentsString = nullptr;
};
