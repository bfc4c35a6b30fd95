#include "calc/TapTempo.h"

#include <optional>

#include "calc/NoteTable.h"
#include "calc/NumberText.h"
#include "calc/TapAverage.h"
#include "midi/MidiFunctions.h"
#include "platform/app/Message.h"
#include "platform/interface/Button.h"
#include "platform/interface/MenuField.h"
#include "platform/interface/MenuItem.h"
#include "platform/interface/PopUpMenu.h"
#include "platform/interface/RadioButton.h"
#include "platform/interface/StringView.h"
#include "platform/interface/TextControl.h"
#include "platform/interface/Window.h"
#include "platform/kernel/OS.h"
#include "window/note_length/NoteLengthModule.h"

namespace {
constexpr uint32 kControlResizing = B_FOLLOW_LEFT | B_FOLLOW_TOP;
constexpr uint32 kControlFlags = B_WILL_DRAW | B_NAVIGABLE;
}  // namespace

// The panel draws the radio buttons' labels beside them. The button comes first, as it stands
// left of them: Tab reaches it right after the tempo.
void NoteLengthModule::BuildTapTempoControls() {
  auto* tap = new BButton(BRect(170, 62, 290, 86), "TapTempoButton", "Tap Tempo", new BMessage(codes::kTap),
                          kControlResizing, kControlFlags);
  tap->SetToolTip("Tap in time with the music: click, or press Ctrl+Space anywhere in the window");
  panel_.AddChild(tap);
  window_.AddShortcut(' ', 0, new BMessage(codes::kTap));
  auto* single = new BRadioButton(BRect(310, 55, 325, 75), "SingleRadio", nullptr, new BMessage(codes::kSingleMode),
                                  kControlResizing, kControlFlags);
  single->SetValue(B_CONTROL_ON);
  single->SetAccessibleName("Single Interval");
  panel_.AddChild(single);
  auto* mean = new BRadioButton(BRect(310, 75, 325, 95), "MeanRadio", nullptr, new BMessage(codes::kMeanMode),
                                kControlResizing, kControlFlags);
  mean->SetAccessibleName("Round with Last Value");
  panel_.AddChild(mean);
}

// In the box right of the tap modes, under Follow MIDI Clock.
void NoteLengthModule::BuildTapBoxControls() {
  auto* average = new BRadioButton(BRect(510, 55, 525, 75), "TapAverageRadio", nullptr,
                                   new BMessage(codes::kAverageMode), kControlResizing, kControlFlags);
  average->SetAccessibleName("Average");
  panel_.AddChild(average);
  TapCountString = new BStringView(BRect(600, 55, 712, 75), "TapCountString", "");
  TapCountString->SetFont(be_fixed_font);
  TapCountString->SetFontSize(14);
  panel_.AddChild(TapCountString);

  // What taps from the MIDI input: nothing at first, the sustain pedal or one note.
  auto* triggers = new BPopUpMenu("No MIDI Tap", true, true, B_ITEMS_IN_COLUMN);
  triggers->AddItem(new BMenuItem("No MIDI Tap", new BMessage(codes::kMidiTapChoice), 0, 0));
  triggers->AddItem(new BMenuItem("Tap: Sustain Pedal", new BMessage(codes::kMidiTapChoice), 0, 0));
  for (const calc::Note& note : calc::NoteTable())
    triggers->AddItem(new BMenuItem(("Tap: Note " + note.label).c_str(), new BMessage(codes::kMidiTapChoice), 0, 0));
  triggers->ItemAt(0)->SetMarked(true);
  MidiTapMenuField =
      new BMenuField(BRect(510, 78, 712, 102), "MidiTapMenuField", nullptr, triggers, kControlResizing, kControlFlags);
  MidiTapMenuField->SetAccessibleName("MIDI Tap");
  panel_.AddChild(MidiTapMenuField);
}

// The menu's first two items are no tap and the pedal; the notes follow in order.
int32 NoteLengthModule::MidiTapTrigger() const {
  BPopUpMenu* menu = MidiTapMenuField->Menu();
  const BMenuItem* marked = menu->FindMarked();
  for (int32 i = 0; i < menu->CountItems(); ++i)
    if (menu->ItemAt(i) == marked) return i == 0 ? kNoMidiTap : i == 1 ? kSustainPedalTap : i - 2;
  return kNoMidiTap;
}

void NoteLengthModule::HandleTapTempo(uint32 code) {
  switch (code) {
    case codes::kSingleMode:
      tap_mode_ = calc::TapMode::kSingleInterval;
      break;
    case codes::kMeanMode:
      tap_mode_ = calc::TapMode::kMeanWithLast;
      break;
    case codes::kAverageMode:
      tap_mode_ = calc::TapMode::kAverage;
      break;
    case codes::kTap:
      Tap(system_time());
      return;
    case kMidiTap:
      if (shared_.monitor != nullptr) Tap(shared_.monitor->GetTapTime());
      return;
    case codes::kMidiTapChoice:
      if (shared_.monitor != nullptr) shared_.monitor->SetTapTrigger(MidiTapTrigger());
      return;
  }
  // A new mode starts a new run of taps for the average.
  tap_average_.Restart();
  TapCountString->SetText("");
}

// A tap at that time: when it was handled, or for the MIDI input when it arrived.
// The first tap only starts the timing; each later one writes the tempo of the interval since
// the one before. Every tap has the note lengths recomputed from the tempo field.
void NoteLengthModule::Tap(bigtime_t now) {
  if (tap_mode_ == calc::TapMode::kAverage) {
    if (std::optional<float> tempo = tap_average_.Tap(now)) BpmTextControl->SetText(calc::RealText(*tempo).c_str());
    TapCountString->SetText(calc::TapCountText(tap_average_.TapCount()).c_str());
  } else if (last_tap_time_ != 0) {
    std::string tempo = calc::TempoAfterTap(tap_mode_, BpmTextControl->Text(), calc::TapInterval(last_tap_time_, now));
    BpmTextControl->SetText(tempo.c_str());
  }
  last_tap_time_ = now;
  window_.PostMessage(codes::kTempo);
}
