/*
 * Checks, in a live window, the panel that turns a note into its fundamental and overtones. Input
 * arrives in three ways: a click on a menu item, a posted note code, and text typed into a field.
 * Each step runs the event loop until it is idle, and the tests then read the texts, the marked
 * item and the cents line back from that window. What an entry leads to depends on state the
 * window keeps, namely the marked note, the reference pitch and the overtone index, so the order
 * of steps within a test matters.
 */
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <array>

#include "calc/NoteTable.h"
#include "platform/interface/MenuField.h"
#include "platform/interface/PopUpMenu.h"
#include "platform/interface/StringView.h"
#include "tests/window/WindowFixture.h"

namespace {

// The nine result fields in the order the frequencies are written.
const char* const kResultFields[] = {
    "NoteFreqTextControl",    "1stOvertoneTextControl", "2ndOvertoneTextControl",
    "3rdOvertoneTextControl", "4thOvertoneTextControl", "5thOvertoneTextControl",
    "6thOvertoneTextControl", "7thOvertoneTextControl", "XOvertoneTextControl",
};
using Results = std::array<std::string, std::size(kResultFields)>;

class NoteFrequencyWindowTest : public WindowFixture {
 protected:
  BMenuField* NoteField() const { return dynamic_cast<BMenuField*>(window_->FindView("FreqMenuField")); }
  // The item's position in the menu is the note number. A separator or heading added to the menu
  // would shift the notes after it, for ChooseInMenu and MarkedNote as well.
  BMenuItem* NoteItem(int note) const { return NoteField()->Menu()->ItemAt(note); }
  // Picks the note in the open menu, as a click on the item does.
  void ChooseInMenu(int note) const {
    // Goes through the Qt menu of the button, not through BMenuItem, so the path from the widget
    // to the panel is tested too. The cast is unchecked and relies on the menu field's widget
    // being a QPushButton.
    QMenu* menu = static_cast<QPushButton*>(WidgetOf(NoteField()))->menu();
    menu->actions().at(note)->trigger();
    RunUntilIdle();
  }
  void PlayNote(int note) const {
    // This is the code the note's menu item has as its command, so a played note and a chosen one
    // can be expected to give the same result.
    window_->PostMessage(calc::NoteTable()[size_t(note)].code);
    RunUntilIdle();
  }
  Results ShownResults() const {
    Results results;
    for (size_t i = 0; i < results.size(); ++i) results[i] = Text(kResultFields[i]);
    return results;
  }
  BStringView* Cents() const { return dynamic_cast<BStringView*>(window_->FindView("CentsString")); }
  int MarkedNote() const {
    // Stays -1 when no note is marked. The loop runs on past the first mark so that a second one
    // is reported.
    int marked = -1;
    for (int note = 0; note < calc::kNoteCount; ++note)
      if (NoteItem(note)->IsMarked()) {
        EXPECT_EQ(marked, -1) << "two marked notes";
        marked = note;
      }
    return marked;
  }
};

TEST_F(NoteFrequencyWindowTest, StartsWithEmptyResultsAndAnUnmarkedMenuOfAllNotes) {
  EXPECT_EQ(ShownResults(), Results{});
  EXPECT_EQ(Text("XthValueTextControl"), "8");
  BMenuField* field = NoteField();
  ASSERT_NE(field, nullptr);
  EXPECT_STREQ(field->MenuLabel(), "Select Note");
  EXPECT_EQ(field->Frame(), BRect(20, 70, 190, 100));
  BPopUpMenu* menu = field->Menu();
  EXPECT_TRUE(menu->IsRadioMode());
  EXPECT_TRUE(menu->IsLabelFromMarked());
  ASSERT_EQ(menu->CountItems(), calc::kNoteCount);
  for (int note = 0; note < calc::kNoteCount; ++note) {
    EXPECT_EQ(NoteItem(note)->Label(), calc::NoteTable()[size_t(note)].label) << note;
    EXPECT_EQ(NoteItem(note)->Command(), calc::NoteTable()[size_t(note)].code) << note;
  }
  EXPECT_EQ(MarkedNote(), -1);

  // The menu field first, then the fields in the order they are written, the index before the
  // free overtone.
  BView* panel = window_->FindView("FreqDrawView");
  // One menu field, nine results, the overtone index, the cents line and the reference pitch make
  // 13. It is asserted because the lines below index the children.
  ASSERT_EQ(panel->CountChildren(), 13);
  EXPECT_EQ(panel->ChildAt(0), field);
  for (int i = 0; i < 8; ++i) EXPECT_STREQ(panel->ChildAt(i + 1)->Name(), kResultFields[i]);
  EXPECT_STREQ(panel->ChildAt(9)->Name(), "XthValueTextControl");
  EXPECT_STREQ(panel->ChildAt(10)->Name(), "XOvertoneTextControl");
  EXPECT_EQ(Field("NoteFreqTextControl")->Frame(), BRect(191, 70, 310, 90));
  EXPECT_EQ(Field("4thOvertoneTextControl")->Frame(), BRect(75, 205, 160, 215));
  EXPECT_EQ(Field("7thOvertoneTextControl")->Frame(), BRect(220, 180, 305, 190));
  EXPECT_EQ(Field("XthValueTextControl")->Frame(), BRect(170, 205, 210, 215));
  EXPECT_EQ(Field("XOvertoneTextControl")->Frame(), BRect(220, 205, 305, 215));
  // Then how far a typed fundamental is from its note, and the reference pitch.
  EXPECT_EQ(panel->ChildAt(11), Cents());
  EXPECT_STREQ(Cents()->Text(), "");
  EXPECT_EQ(panel->ChildAt(12), Field("A4TextControl"));
  EXPECT_EQ(Text("A4TextControl"), "440.00");
  EXPECT_EQ(Field("A4TextControl")->Frame(), BRect(150, 253, 235, 263));
  for (int i = 1; i < panel->CountChildren(); ++i) {
    auto* control = dynamic_cast<BTextControl*>(panel->ChildAt(i));
    // The cents line is a BStringView, so the cast gives null for it and it is passed over.
    if (control == nullptr) continue;
    alignment label, text;
    control->GetAlignment(&label, &text);
    EXPECT_EQ(text, B_ALIGN_RIGHT) << panel->ChildAt(i)->Name();
  }
}

TEST_F(NoteFrequencyWindowTest, ChoosingANoteShowsItsFundamentalAndOvertones) {
  // Each overtone is a whole multiple of the unrounded fundamental, and rounding to two decimals
  // comes last: note 0 is 8.1758 Hz, shown as 8.18, but its double is 16.35 and not 16.36. The
  // ninth text uses the starting index 8, so for note 69 it is 9 × 440 = 3960.
  const struct {
    int note;
    Results results;
  } cases[] = {
      {69, {"440.00", "880.00", "1320.00", "1760.00", "2200.00", "2640.00", "3080.00", "3520.00", "3960.00"}},
      {0, {"8.18", "16.35", "24.53", "32.70", "40.88", "49.05", "57.23", "65.41", "73.58"}},
      {60, {"261.63", "523.25", "784.88", "1046.50", "1308.13", "1569.75", "1831.38", "2093.00", "2354.63"}},
      {127,
       {"12543.85", "25087.71", "37631.56", "50175.41", "62719.27", "75263.12", "87806.98", "100350.83", "112894.68"}},
  };
  for (const auto& c : cases) {
    ChooseInMenu(c.note);
    EXPECT_EQ(ShownResults(), c.results) << c.note;
    EXPECT_EQ(MarkedNote(), c.note);
    EXPECT_EQ(NoteField()->MenuLabel(), calc::NoteTable()[size_t(c.note)].label);
  }
  // Choosing the marked note again rewrites the same texts and keeps the mark.
  Field("NoteFreqTextControl")->SetText("typed");
  ChooseInMenu(127);
  EXPECT_EQ(ShownResults(), cases[3].results);
  EXPECT_EQ(MarkedNote(), 127);
}

TEST_F(NoteFrequencyWindowTest, APlayedNoteMovesTheMarkAndFillsTheFieldsAsTheMenuDoes) {
  // Played while another module is shown.
  PlayNote(25);
  EXPECT_EQ(MarkedNote(), 25);
  EXPECT_STREQ(NoteField()->MenuLabel(), " 25   C#1");
  // Kept to compare with what the menu gives for the same note further down. The literal 34.65
  // anchors the comparison, which two equally wrong results would otherwise pass.
  Results played = ShownResults();
  EXPECT_EQ(played[0], "34.65");

  ChooseInMenu(69);
  PlayNote(12);
  EXPECT_EQ(MarkedNote(), 12);
  EXPECT_STREQ(NoteField()->MenuLabel(), " 12   C");
  EXPECT_FALSE(NoteItem(69)->IsMarked());

  ChooseInMenu(25);
  EXPECT_EQ(ShownResults(), played);
  PlayNote(25);  // the note that is marked already
  EXPECT_EQ(MarkedNote(), 25);
  EXPECT_EQ(ShownResults(), played);
}

TEST_F(NoteFrequencyWindowTest, TheOvertoneIndexCountsFromTheNextNoteOn) {
  ChooseInMenu(69);
  // The free overtone is the fundamental times the index plus one: 0 gives 440, -2 gives -440, and
  // " 3x" is read as 3 and gives 4 × 440 = 1760. Text without a leading number counts as 0. Twenty
  // digits saturate at the 32-bit limits: 2147483648 × 440 = 944892805120, and at the low end
  // -2147483647 × 440 rounds to the same size in single precision.
  const struct {
    const char* typed;
    const char* overtone;
  } cases[] = {
      {"0", "440.00"},
      {"-1", "0.00"},
      {"-2", "-440.00"},
      {"abc", "440.00"},
      {"", "440.00"},
      {" 3x", "1760.00"},
      {"1e400", "880.00"},  // read as a whole number, 1
      {"0x10", "440.00"},
      {"99999999999999999999", "944892805120.00"},
      {"-99999999999999999999", "-944892805120.00"},
      {"\xF0\x9F\x8E\xB5", "440.00"},
  };
  for (const auto& c : cases) {
    // A new index changes no result by itself; it takes effect when a note is next chosen, even
    // the one already marked.
    Results before = ShownResults();
    Enter("XthValueTextControl", c.typed);
    RunUntilIdle();
    EXPECT_EQ(ShownResults(), before) << c.typed;
    ChooseInMenu(69);
    EXPECT_EQ(Text("XOvertoneTextControl"), c.overtone) << c.typed;
    // The seven numbered overtones ignore the index: the seventh stays at 8 × 440.
    EXPECT_EQ(Text("7thOvertoneTextControl"), "3520.00") << c.typed;
  }
}

// The fundamental's field is an input too: a frequency typed there selects a note (below).
TEST_F(NoteFrequencyWindowTest, TypingIntoAResultStaysUntilTheNextNote) {
  ChooseInMenu(69);
  Results typed;
  // The fundamental is left as shown, but it is stored so that the whole array can be compared at
  // once.
  typed[0] = Text(kResultFields[0]);
  for (size_t i = 1; i < typed.size(); ++i) {
    Enter(kResultFields[i], i % 2 ? "typed 1e999" : "\xff\x01 nan");
    // Read back instead of assumed, as \xff is not valid UTF-8 and the field's text need not equal
    // the bytes typed.
    typed[i] = Text(kResultFields[i]);
  }
  window_->PostMessage(FourCC("nofq"));
  RunUntilIdle();
  EXPECT_EQ(ShownResults(), typed);
  EXPECT_EQ(Text("1stOvertoneTextControl"), "typed 1e999");
  EXPECT_EQ(MarkedNote(), 69);
  ChooseInMenu(69);
  EXPECT_EQ(Text("3rdOvertoneTextControl"), "1760.00");
}

// Frequencies checked against a4 × 2^((n − 69) / 12) worked out apart from the program.
TEST_F(NoteFrequencyWindowTest, EveryFrequencyFollowsTheA4Reference) {
  ChooseInMenu(60);
  EXPECT_EQ(Text("NoteFreqTextControl"), "261.63");
  const struct {
    const char* typed;
    int note;
    Results results;
  } cases[] = {
      {"415", 60, {"246.76", "493.52", "740.28", "987.04", "1233.80", "1480.56", "1727.32", "1974.08", "2220.84"}},
      {"432", 57, {"216.00", "432.00", "648.00", "864.00", "1080.00", "1296.00", "1512.00", "1728.00", "1944.00"}},
      {"442", 69, {"442.00", "884.00", "1326.00", "1768.00", "2210.00", "2652.00", "3094.00", "3536.00", "3978.00"}},
      {"0", 69, {"---", "---", "---", "---", "---", "---", "---", "---", "---"}},
      {"abc", 69, {"---", "---", "---", "---", "---", "---", "---", "---", "---"}},
      {"440", 69, {"440.00", "880.00", "1320.00", "1760.00", "2200.00", "2640.00", "3080.00", "3520.00", "3960.00"}},
  };
  for (const auto& c : cases) {
    // A note already marked is not chosen again, so the new texts can come from the reference
    // entry alone. The last row shows that a good reference also brings the numbers back after
    // "---".
    if (MarkedNote() != c.note) ChooseInMenu(c.note);
    Enter("A4TextControl", c.typed);
    RunUntilIdle();
    EXPECT_EQ(ShownResults(), c.results) << c.typed;
    EXPECT_EQ(Text("A4TextControl"), c.typed);  // the field keeps what was typed
  }
  // A note chosen or played later is tuned to the reference too.
  Enter("A4TextControl", "443");
  RunUntilIdle();
  PlayNote(0);
  EXPECT_EQ(Text("NoteFreqTextControl"), "8.23");
  EXPECT_EQ(Text("7thOvertoneTextControl"), "65.85");
}

TEST_F(NoteFrequencyWindowTest, ATypedFundamentalSelectsTheNearestNoteAndShowsItsCents) {
  // Cents are 1200 × log2(typed / note), rounded, with a plus sign above zero. 453.2 lies 51 cents
  // above note 69 but 49 below note 70, so 70 is marked. Beyond the table the end notes are taken,
  // however far off: 1 Hz is 3638 cents below note 0. Overtones are multiples of the typed value,
  // not of the note's: 261.63 gives 523.26, where note 60 itself gives 523.25.
  const struct {
    const char* a4;
    const char* typed;
    int note;
    const char* cents;
    const char* first_overtone;
  } cases[] = {
      {"440.00", "446", 69, "+23 cents", "892.00"},
      {"440.00", "453.2", 70, "-49 cents", "906.40"},
      {"440.00", "261.63", 60, "0 cents", "523.26"},
      {"440.00", "415", 68, "-1 cents", "830.00"},
      {"432", "430", 69, "-8 cents", "860.00"},
      {"415", "415", 69, "0 cents", "830.00"},
      {"440", "1000000", 127, "+7580 cents", "2000000.00"},
      {"440", "1", 0, "-3638 cents", "2.00"},
  };
  for (const auto& c : cases) {
    // The reference is entered and handled first, since the note and the cents are measured
    // against it: 415 is note 68 at 440 but note 69 at 415.
    Enter("A4TextControl", c.a4);
    RunUntilIdle();
    Enter("NoteFreqTextControl", c.typed);
    RunUntilIdle();
    EXPECT_EQ(MarkedNote(), c.note) << c.typed << " at " << c.a4;
    EXPECT_STREQ(NoteField()->MenuLabel(), calc::NoteTable()[size_t(c.note)].label.c_str()) << c.typed;
    EXPECT_STREQ(Cents()->Text(), c.cents) << c.typed << " at " << c.a4;
    EXPECT_EQ(Text("NoteFreqTextControl"), c.typed);
    EXPECT_EQ(Text("1stOvertoneTextControl"), c.first_overtone) << c.typed;
  }
  // No frequency: no note is chosen and nothing is measured.
  for (const char* typed : {"0", "-440", "abc", "inf"}) {
    Enter("NoteFreqTextControl", typed);
    RunUntilIdle();
    // Note 0 is still marked from the last row of the table above, so a change to that row changes
    // this number too.
    EXPECT_EQ(MarkedNote(), 0) << typed;
    EXPECT_STREQ(Cents()->Text(), "---") << typed;
    EXPECT_EQ(Text("7thOvertoneTextControl"), "---") << typed;
  }
  // A note chosen in the menu or played is exactly in tune: the cents go.
  ChooseInMenu(69);
  EXPECT_STREQ(Cents()->Text(), "");
  EXPECT_EQ(Text("NoteFreqTextControl"), "440.00");
}

}  // namespace
