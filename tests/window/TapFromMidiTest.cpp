#include <string>

#include "platform/interface/MenuField.h"
#include "platform/interface/MenuItem.h"
#include "platform/interface/PopUpMenu.h"
#include "platform/interface/StringView.h"
#include "tests/window/MidiWindowFixture.h"

namespace {

constexpr bigtime_t kMillisecond = 1000;

MidiBytes Pedal(int channel, int value) {
  return {static_cast<unsigned char>(0xB0 + channel - 1), 64, static_cast<unsigned char>(value)};
}

// The taps are timed by the test's clock when they arrive; the window shows Delay Calc meanwhile.
class TapFromMidiTest : public MidiWindowFixture {
 protected:
  void SetUp() override {
    MidiWindowFixture::SetUp();
    if (HasFatalFailure()) return;
    // Once a program change gets through, so does everything after it.
    ASSERT_TRUE(SendUntil(Keyboard(), ProgramChange(1, 3), [&] { return Text("ZeroBasedTextControl") == "3"; }));
    window_->PostMessage(FourCC("dely"));
    SetTestClock(7200 * 1000 * kMillisecond);
  }
  void TearDown() override {
    MidiWindowFixture::TearDown();
    UseRealClock();
  }
  void ChooseTrigger(const char* label) const {
    auto* field = dynamic_cast<BMenuField*>(window_->FindView("MidiTapMenuField"));
    ASSERT_NE(field, nullptr);
    BMenuItem* item = field->Menu()->FindItem(label);
    ASSERT_NE(item, nullptr) << label;
    item->Invoke();
    RunUntilIdle();
    EXPECT_STREQ(field->MenuLabel(), label);
  }
  std::string Count() const { return dynamic_cast<BStringView*>(window_->FindView("TapCountString"))->Text(); }
  // Plays the events `gap` after the last ones and waits until the tap count reads `count`.
  bool TapAfter(bigtime_t gap, const std::vector<MidiBytes>& events, const char* count) {
    AdvanceTestClock(gap);
    for (const MidiBytes& event : events) Keyboard().Send(event);
    return RunUntil([&] { return Count() == count; });
  }
};

TEST_F(TapFromMidiTest, NothingTapsUntilATriggerIsChosen) {
  auto* field = dynamic_cast<BMenuField*>(window_->FindView("MidiTapMenuField"));
  ASSERT_NE(field, nullptr);
  EXPECT_STREQ(field->MenuLabel(), "No MIDI Tap");
  ASSERT_EQ(field->Menu()->CountItems(), 130);
  EXPECT_STREQ(field->Menu()->ItemAt(1)->Label(), "Tap: Sustain Pedal");
  EXPECT_STREQ(field->Menu()->ItemAt(2 + 69)->Label(), "Tap: Note  69   A4");
  dynamic_cast<BControl*>(window_->FindView("TapAverageRadio"))->Invoke();
  RunUntilIdle();
  for (const MidiBytes& event : {Pedal(1, 127), Pedal(1, 0), NoteOn(1, 36, 100)}) Keyboard().Send(event);
  ASSERT_TRUE(SendUntil(Keyboard(), ProgramChange(1, 4), [&] { return Text("ZeroBasedTextControl") == "4"; }));
  EXPECT_EQ(Count(), "");
}

TEST_F(TapFromMidiTest, TheSustainPedalTapsWhateverModuleIsShown) {
  ChooseTrigger("Tap: Sustain Pedal");
  dynamic_cast<BControl*>(window_->FindView("TapAverageRadio"))->Invoke();
  RunUntilIdle();
  ASSERT_TRUE(TapAfter(0, {Pedal(1, 127), Pedal(1, 0)}, "1 tap"));
  ASSERT_TRUE(TapAfter(500 * kMillisecond, {Pedal(1, 100), Pedal(1, 20)}, "2 taps"));
  EXPECT_EQ(Text("BpmTextControl"), "120.00");
  ASSERT_TRUE(TapAfter(400 * kMillisecond, {Pedal(1, 64), Pedal(1, 63)}, "3 taps"));
  EXPECT_EQ(Text("BpmTextControl"), "133.33");      // a mean of 450 ms
  EXPECT_EQ(Text("QuarterTextControl"), "450.01");  // from the tempo as written
  EXPECT_TRUE(window_->FindView("NoteLengthDrawView")->IsHidden());
}

TEST_F(TapFromMidiTest, TheNoteChosenTapsAndOtherEventsDoNot) {
  ChooseTrigger("Tap: Note  36   C2");
  auto* field = dynamic_cast<BMenuField*>(window_->FindView("FreqMenuField"));
  ASSERT_NE(field, nullptr);
  // Single Interval: the tempo is the only sign of a tap, so each one waits for its tempo.
  AdvanceTestClock(0);
  ASSERT_TRUE(SendUntil(Keyboard(), NoteOn(10, 36, 90), [&] { return std::string(field->MenuLabel()) == " 36   C2"; }));
  AdvanceTestClock(750 * kMillisecond);
  Keyboard().Send(NoteOn(10, 36, 90));
  EXPECT_TRUE(RunUntil([&] { return Text("BpmTextControl") == "80.00"; }));
  // Other notes and the pedal do not tap.
  AdvanceTestClock(250 * kMillisecond);
  for (const MidiBytes& event : {NoteOn(10, 37, 90), Pedal(1, 127), NoteOn(10, 36, 0)}) Keyboard().Send(event);
  AdvanceTestClock(250 * kMillisecond);
  Keyboard().Send(NoteOn(10, 36, 90));
  EXPECT_TRUE(RunUntil([&] { return Text("BpmTextControl") == "120.00"; }));
}

}  // namespace
