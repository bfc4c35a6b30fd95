#include "platform/interface/MenuField.h"
#include "platform/interface/PopUpMenu.h"
#include "tests/window/MidiWindowFixture.h"

namespace {

constexpr int kBursts = 100;
constexpr int kEventsPerBurst = 1000;

// What a burst ends with. The events before it use other notes and programs, so the window
// only shows these once the burst's last events have arrived.
const struct Ending {
  int note;
  const char* label;
  int program;
  const char* octal;
} kEndings[] = {{69, " 69   A4", 74, "B 23"}, {60, " 60   C4", 0, "A 11"}, {25, " 25   C#1", 127, "B 88"}};

// Typed in the middle of a burst; each changes the field it is checked by.
const struct Typing {
  const char* field;
  const char* text;
  const char* result_field;
  const char* result;
} kTypings[] = {
    {"BpmTextControl", "120", "QuarterTextControl", "500.00"},
    {"BpmTextControl", "60", "QuarterTextControl", "1000.00"},
    {"HalfTextControl", "1000", "BpmTextControl", "120.00"},
    {"BpmTextControl", "240", "WholeTextControl", "1000.00"},
};

// Note-ons and program changes over every channel, velocities 1 to 127.
MidiBytes FillerEvent(int burst, int index) {
  const int channel = 1 + index % 16;
  const int step = index / 2 + burst;
  if (index % 2 == 0) return NoteOn(channel, 70 + step % 58, 1 + index % 127);
  return ProgramChange(channel, 1 + step % 73);
}

class MidiLoadTest : public MidiWindowFixture {
 protected:
  void SetUp() override {
    MidiWindowFixture::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(SendUntil(Keyboard(), ProgramChange(1, 42), [&] { return Text("ZeroBasedTextControl") == "42"; }));
  }

  BMenuField* NoteField() const { return dynamic_cast<BMenuField*>(window_->FindView("FreqMenuField")); }
  bool Shows(const Ending& ending) const {
    return std::string(NoteField()->MenuLabel()) == ending.label &&
           Text("ZeroBasedTextControl") == std::to_string(ending.program) &&
           Text("OneBasedTextControl") == std::to_string(ending.program + 1) && Text("OctTextControl") == ending.octal;
  }
};

// Each burst is waited for before the next is sent, so none overflows JACK's buffer. JACK still
// drops a cycle's events now and then when a client is late: the last two go again until shown.
TEST_F(MidiLoadTest, BurstsWhileTheUserTypesLeaveTheWindowWorkingAndShowTheLastNoteAndProgram) {
  ASSERT_NE(NoteField(), nullptr);
  for (int burst = 0; burst < kBursts; ++burst) {
    const Ending& ending = kEndings[burst % std::size(kEndings)];
    const Typing& typing = kTypings[burst % std::size(kTypings)];
    for (int index = 0; index < kEventsPerBurst - 2; ++index) {
      Keyboard().Send(FillerEvent(burst, index));
      if (index == kEventsPerBurst / 2) Enter(typing.field, typing.text);
    }
    const std::vector<MidiBytes> last = {NoteOn(1 + burst % 16, ending.note, 100),
                                         ProgramChange(1 + burst % 16, ending.program)};
    ASSERT_TRUE(
        SendUntil(Keyboard(), last, [&] { return Shows(ending) && Text(typing.result_field) == typing.result; }))
        << "burst " << burst << ": " << NoteField()->MenuLabel() << ", program " << Text("ZeroBasedTextControl") << ", "
        << typing.result_field << " " << Text(typing.result_field);
  }
  // Everything sent has arrived and been handled: nothing is left in the queues.
  RunUntilIdle();
  EXPECT_FALSE(RunOneMessage());
  const Ending& last = kEndings[(kBursts - 1) % std::size(kEndings)];
  EXPECT_TRUE(Shows(last));
  EXPECT_TRUE(NoteField()->Menu()->FindItem(last.label)->IsMarked());
}

}  // namespace
