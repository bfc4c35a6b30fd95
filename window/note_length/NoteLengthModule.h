#pragma once

#include <array>

#include "calc/NoteLength.h"
#include "calc/TapAverage.h"
#include "calc/TapTempo.h"
#include "platform/support/SupportDefs.h"
#include "window/Module.h"

class BCheckBox;
class BMenuField;
class BStringView;
class BTextControl;

namespace codes {
inline constexpr uint32 kNoteLengthModule = FourCC("leng");
// The tempo and the nineteen lengths.
inline constexpr uint32 kTempo = FourCC("bpm1");
inline constexpr uint32 kWhole = FourCC("whon");
inline constexpr uint32 kHalf = FourCC("haln");
inline constexpr uint32 kQuarter = FourCC("quan");
inline constexpr uint32 kEighth = FourCC("eign");
inline constexpr uint32 kSixteenth = FourCC("stnn");
inline constexpr uint32 kThirtySecond = FourCC("thsn");
inline constexpr uint32 kSixtyFourth = FourCC("sxyn");
inline constexpr uint32 kDottedHalf = FourCC("dhal");
inline constexpr uint32 kDottedQuarter = FourCC("dqua");
inline constexpr uint32 kDottedEighth = FourCC("deig");
inline constexpr uint32 kDottedSixteenth = FourCC("dstn");
inline constexpr uint32 kDottedThirtySecond = FourCC("dths");
inline constexpr uint32 kDottedSixtyFourth = FourCC("dsxy");
inline constexpr uint32 kTripletHalf = FourCC("thal");
inline constexpr uint32 kTripletQuarter = FourCC("tqua");
inline constexpr uint32 kTripletEighth = FourCC("teig");
inline constexpr uint32 kTripletSixteenth = FourCC("tstn");
inline constexpr uint32 kTripletThirtySecond = FourCC("tths");
inline constexpr uint32 kTripletSixtyFourth = FourCC("tsxy");
// Tap tempo.
inline constexpr uint32 kTap = FourCC("tap1");
inline constexpr uint32 kSingleMode = FourCC("sgrd");
inline constexpr uint32 kMeanMode = FourCC("mnrd");
inline constexpr uint32 kAverageMode = FourCC("avrd");
// What taps from the MIDI input was chosen; the tap itself is the MIDI monitor's.
inline constexpr uint32 kMidiTapChoice = FourCC("mtpc");
// MIDI clock; the tempo it brings is the MIDI monitor's code.
inline constexpr uint32 kFollowClock = FourCC("fclk");
inline constexpr uint32 kSendClock = FourCC("sclk");
}  // namespace codes

// Note Length Calc: the lengths of the note values at a tempo, and the tempo of a length typed;
// the tempo also comes from taps (a button, a key, the MIDI input) and from a MIDI clock, and
// may be sent as one.
class NoteLengthModule : public Module {
 public:
  explicit NoteLengthModule(const ModuleContext& context);
  static bool Owns(uint32 code);

  void MessageReceived(BMessage* message) override;
  void MidiReady() override;

 private:
  // NoteLengthModule.cpp
  void BuildTempoField();
  void BuildNoteLengthControls();
  void HandleNoteLength(uint32 code);
  void RecomputeNoteLengths();
  void ReverseNoteLengthEdit(int row);

  // TapTempo.cpp
  void BuildTapTempoControls();
  void BuildTapBoxControls();
  int32 MidiTapTrigger() const;
  void HandleTapTempo(uint32 code);
  void Tap(bigtime_t now);

  // MidiClock.cpp
  void BuildMidiClockControls();
  void HandleMidiClock(uint32 code);
  void SendClockAtShownTempo();

  BTextControl* BpmTextControl = nullptr;
  std::array<BTextControl*, calc::kNoteLengthCount> note_length_fields_{};
  std::array<bool, calc::kNoteLengthCount> keep_flags_{};

  // Tap tempo. A last tap time of 0 means no tap yet.
  calc::TapMode tap_mode_ = calc::TapMode::kSingleInterval;
  bigtime_t last_tap_time_ = 0;
  calc::TapAverage tap_average_;
  BStringView* TapCountString = nullptr;  // how many taps the average holds
  BMenuField* MidiTapMenuField = nullptr;

  BCheckBox* FollowClockCheckBox = nullptr;  // off at first
  BCheckBox* SendClockCheckBox = nullptr;    // off at first
};
