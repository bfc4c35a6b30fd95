/*
 * Sends MIDI notes from a fake keyboard to the window and checks that the note frequency module
 * follows, even while it is hidden. A note on must move the menu's mark and label and fill in the
 * frequency, whatever its channel. Delivery is asynchronous, so the tests wait for a visible text
 * before they check the rest.
 */
#include "platform/interface/MenuField.h"
#include "platform/interface/PopUpMenu.h"
#include "tests/window/MidiWindowFixture.h"

namespace {

using NoteFromMidiTest = MidiWindowFixture;

// Played while another module is shown: the note is selected as if chosen in "Select Note".
TEST_F(NoteFromMidiTest, APlayedNoteSelectsItInNoteFrequencyAndMovesTheMark) {
  window_->PostMessage(FourCC("dely"));
  auto* field = dynamic_cast<BMenuField*>(window_->FindView("FreqMenuField"));
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(SendUntil(Keyboard(), NoteOn(1, 69, 100), [&] { return std::string(field->MenuLabel()) == " 69   A4"; }));
  EXPECT_EQ(Text("NoteFreqTextControl"), "440.00");
  EXPECT_TRUE(field->Menu()->FindItem(" 69   A4")->IsMarked());
  EXPECT_TRUE(window_->FindView("FreqDrawView")->IsHidden());

  // A single send is enough now, since the first note has shown that the connection works.
  Keyboard().Send(NoteOn(10, 60, 90));
  EXPECT_TRUE(RunUntil([&] { return std::string(field->MenuLabel()) == " 60   C4"; }));
  EXPECT_FALSE(field->Menu()->FindItem(" 69   A4")->IsMarked());
  EXPECT_TRUE(field->Menu()->FindItem(" 60   C4")->IsMarked());
  EXPECT_EQ(Text("NoteFreqTextControl"), "261.63");
}

TEST_F(NoteFromMidiTest, ANoteOnWithVelocityZeroChangesNothing) {
  auto* field = dynamic_cast<BMenuField*>(window_->FindView("FreqMenuField"));
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(SendUntil(Keyboard(), NoteOn(1, 69, 100), [&] { return std::string(field->MenuLabel()) == " 69   A4"; }));
  // Absence cannot be waited for, so a later message with a visible effect marks the point at
  // which this one has been handled.
  Keyboard().Send(NoteOn(1, 60, 0));
  // A program change sent after it shows that the silent note has arrived too.
  Keyboard().Send(ProgramChange(1, 33));
  ASSERT_TRUE(RunUntil([&] { return Text("ZeroBasedTextControl") == "33"; }));
  EXPECT_STREQ(field->MenuLabel(), " 69   A4");
  EXPECT_EQ(Text("NoteFreqTextControl"), "440.00");
}

}  // namespace
