/*
 * Checks the addition and subtraction of two time codes in fifteen frame formats. The rows of
 * fields hold the left operand, the right operand and the result. Setting texts computes nothing;
 * a commit of one of the eight operand fields reads both operands and writes the result row and
 * its real time. The chosen operation and format are state that waits for that commit, so the
 * table tests choose them first, then fill both rows, commit and read the result. Results wrap
 * within one day.
 */
#include <QLineEdit>
#include <QTest>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/interface/MenuField.h"
#include "platform/interface/PopUpMenu.h"
#include "platform/interface/RadioButton.h"
#include "platform/interface/StringView.h"
#include "tests/window/WindowFixture.h"

namespace {

using Row = std::array<std::string, 4>;

// The first index is the row, with 0 and 1 the operands and 2 the result; the second follows the
// order of Row, so one column index serves for both.
const char* const kRows[3][4] = {
    {"Hour1TextControl", "Minute1TextControl", "Second1TextControl", "Frame1TextControl"},
    {"Hour2TextControl", "Minute2TextControl", "Second2TextControl", "Frame2TextControl"},
    {"Hour3TextControl", "Minute3TextControl", "Second3TextControl", "Frame3TextControl"},
};

// In menu order, which the first test checks item by item. The table of frame limits in the test
// of hostile texts runs parallel to this one, so an insertion here needs one there at the same
// index.
const struct {
  const char* label;
  uint32 code;
} kFormats[] = {
    {"18 Frame - Super8", FourCC("18fr")},
    {"24 Frame - Film", FourCC("24fr")},
    {"25 Frame - PAL", FourCC("25fr")},
    {"30 Frame Non-Drop", FourCC("30fr")},
    {"30 Frame Drop2 - NTSC", FourCC("drp2")},
    {"30 Frame Drop4 - Brazil", FourCC("drp4")},
    {"75 Frame - CD Audio", FourCC("75fr")},
    {"100 Frame", FourCC("100f")},
    {"23.976 Frame", FourCC("23fr")},
    {"29.97 Frame Non-Drop", FourCC("29nd")},
    {"48 Frame", FourCC("48fr")},
    {"50 Frame", FourCC("50fr")},
    {"59.94 Frame Non-Drop", FourCC("59nd")},
    {"59.94 Frame Drop", FourCC("59df")},
    {"60 Frame", FourCC("60fr")},
};

class TimeCodeWindowTest : public WindowFixture {
 protected:
  BMenuField* FormatField() const { return dynamic_cast<BMenuField*>(window_->FindView("CodeMenuField")); }
  BStringView* Sign() const { return dynamic_cast<BStringView*>(window_->FindView("PlusMinusString")); }
  BStringView* RealTime() const { return dynamic_cast<BStringView*>(window_->FindView("RealTimeString")); }
  BRadioButton* Radio(const char* name) const { return dynamic_cast<BRadioButton*>(window_->FindView(name)); }
  float SignSize() const {
    BFont font;
    Sign()->GetFont(&font);
    return font.Size();
  }
  void ChooseFormat(const char* label) const {
    FormatField()->Menu()->FindItem(label)->Invoke();
    RunUntilIdle();
  }
  void Click(const char* radio) const {
    Radio(radio)->Invoke();
    RunUntilIdle();
  }
  void SetRow(int row, const Row& texts) const {
    // SetText() alone does not commit, so a row can be filled field by field without a computation
    // on half of it.
    for (size_t column = 0; column < texts.size(); ++column) Field(kRows[row][column])->SetText(texts[column].c_str());
  }
  // Commits one operand field, as Enter in it does.
  void Commit(const char* name = "Frame2TextControl") const {
    Field(name)->Invoke();
    RunUntilIdle();
  }
  Row Result() const { return {Text(kRows[2][0]), Text(kRows[2][1]), Text(kRows[2][2]), Text(kRows[2][3])}; }
  // Uses the operation and format in force at the moment. Both rows are filled before the one
  // commit, which reads them together.
  Row Compute(const Row& first, const Row& second) const {
    SetRow(0, first);
    SetRow(1, second);
    Commit();
    return Result();
  }
};

TEST_F(TimeCodeWindowTest, StartsAdding30FrameCodesWithEveryFieldAtZero) {
  MenuItem("Time Code Calc")->Invoke();
  RunUntilIdle();
  BView* panel = window_->FindView("CodeDrawView");
  // Four controls, twelve fields and the real-time text. Field indexes start at 4, so
  // Hour3TextControl is child 4 + 2 × 4 + 0 = 12 and the real time is child 16.
  ASSERT_EQ(panel->CountChildren(), 17);
  EXPECT_EQ(panel->ChildAt(0), Sign());
  EXPECT_EQ(panel->ChildAt(1), FormatField());
  EXPECT_EQ(panel->ChildAt(2), Radio("AddRadio"));
  EXPECT_EQ(panel->ChildAt(3), Radio("SubRadio"));

  EXPECT_STREQ(Sign()->Text(), "+");
  EXPECT_EQ(SignSize(), 18);
  BFont font;
  Sign()->GetFont(&font);
  EXPECT_TRUE(font.IsBold());
  EXPECT_EQ(Sign()->Alignment(), B_ALIGN_CENTER);
  EXPECT_EQ(Sign()->Frame(), BRect(73, 165, 87, 182));
  EXPECT_EQ(Radio("AddRadio")->Value(), B_CONTROL_ON);
  EXPECT_EQ(Radio("SubRadio")->Value(), B_CONTROL_OFF);
  EXPECT_EQ(Radio("AddRadio")->Frame(), BRect(220, 55, 235, 75));
  EXPECT_EQ(Radio("SubRadio")->Frame(), BRect(220, 75, 235, 95));

  EXPECT_EQ(FormatField()->Frame(), BRect(50, 70, 190, 100));
  EXPECT_STREQ(FormatField()->MenuLabel(), "30 Frame Non-Drop");
  BPopUpMenu* menu = FormatField()->Menu();
  EXPECT_TRUE(menu->IsRadioMode());
  ASSERT_EQ(menu->CountItems(), int32(std::size(kFormats)));
  for (int32 i = 0; i < menu->CountItems(); ++i) {
    EXPECT_STREQ(menu->ItemAt(i)->Label(), kFormats[i].label);
    EXPECT_EQ(menu->ItemAt(i)->Command(), kFormats[i].code) << kFormats[i].label;
  }
  // The label shows the default format, yet no item of the menu is marked for it.
  EXPECT_EQ(menu->FindMarked(), nullptr);

  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 4; ++column) {
      BTextControl* field = Field(kRows[row][column]);
      EXPECT_EQ(panel->ChildAt(4 + row * 4 + column), field) << kRows[row][column];
      EXPECT_STREQ(field->Text(), "00");
      alignment label, text;
      field->GetAlignment(&label, &text);
      EXPECT_EQ(text, B_ALIGN_CENTER) << kRows[row][column];
      rgb_color color;
      field->TextView()->GetFontAndColor(&font, &color);
      EXPECT_EQ(color, (rgb_color{255, 202, 0, 255})) << kRows[row][column];
    }
  EXPECT_EQ(Field("Hour1TextControl")->Frame(), BRect(111, 147, 141, 167));
  EXPECT_EQ(Field("Frame2TextControl")->Frame(), BRect(231, 187, 261, 207));
  EXPECT_EQ(Field("Second3TextControl")->Frame(), BRect(191, 237, 221, 257));
  EXPECT_EQ(panel->ChildAt(16), RealTime());
  EXPECT_STREQ(RealTime()->Text(), "");
}

TEST_F(TimeCodeWindowTest, EveryOperandFieldComputesAndResultsHaveNoPadding) {
  for (int row = 0; row < 2; ++row)
    for (const char* name : kRows[row]) {
      // Junk in the result row makes sure that the zeros read below were written by this commit.
      // They are "0" and not the "00" the fields start with.
      SetRow(2, {"x", "x", "x", "x"});
      Commit(name);
      EXPECT_EQ(Result(), (Row{"0", "0", "0", "0"})) << name;
    }
  // The operands stay as typed.
  EXPECT_EQ(Text("Hour1TextControl"), "00");
}

TEST_F(TimeCodeWindowTest, SumsAndDifferencesInEveryFormat) {
  // In Drop2, 0:00:59:29 plus one frame is 0:01:00:02, as the numbers 0 and 1 are left out at the
  // start of that minute; at minute 10 they are not, and 0:10:00:00 less one frame is 0:09:59:29.
  // Drop4 goes on at frame 4 instead. A text that is no number counts as 0, 75 seconds carry into
  // 1:15, and 1.9 with -2.5 gives -1 frame, which wraps to 23:59:59:24.
  const struct {
    const char* format;
    bool add;
    Row first, second, result;
  } cases[] = {
      {"18 Frame - Super8", true, {"01", "02", "03", "04"}, {"00", "00", "00", "01"}, {"1", "2", "3", "5"}},
      {"18 Frame - Super8", true, {"0", "0", "59", "17"}, {"0", "0", "0", "1"}, {"0", "1", "0", "0"}},
      {"24 Frame - Film", true, {"01", "02", "03", "04"}, {"00", "00", "00", "01"}, {"1", "2", "3", "5"}},
      {"24 Frame - Film", false, {"1", "0", "0", "0"}, {"0", "0", "0", "1"}, {"0", "59", "59", "23"}},
      {"25 Frame - PAL", true, {"01", "02", "03", "04"}, {"00", "00", "00", "01"}, {"1", "2", "3", "5"}},
      {"25 Frame - PAL", false, {"00", "00", "00", "10"}, {"00", "00", "00", "04"}, {"0", "0", "0", "6"}},
      {"25 Frame - PAL", true, {"0", "0", "0", "1.9"}, {"0", "0", "0", "-2.5"}, {"23", "59", "59", "24"}},
      {"30 Frame Non-Drop", true, {"01", "02", "03", "04"}, {"00", "00", "00", "01"}, {"1", "2", "3", "5"}},
      {"30 Frame Non-Drop", true, {"00", "00", "59", "29"}, {"00", "00", "00", "01"}, {"0", "1", "0", "0"}},
      {"30 Frame Non-Drop", true, {"00", "00", "75", "00"}, {"abc", "", "-", "x1"}, {"0", "1", "15", "0"}},
      {"30 Frame Drop2 - NTSC", true, {"01", "02", "03", "04"}, {"00", "00", "00", "01"}, {"1", "2", "3", "5"}},
      {"30 Frame Drop2 - NTSC", true, {"00", "00", "59", "29"}, {"00", "00", "00", "01"}, {"0", "1", "0", "2"}},
      {"30 Frame Drop2 - NTSC", false, {"00", "10", "00", "00"}, {"00", "00", "00", "01"}, {"0", "9", "59", "29"}},
      {"30 Frame Drop2 - NTSC", false, {"00", "00", "00", "00"}, {"00", "00", "00", "01"}, {"23", "59", "59", "29"}},
      {"30 Frame Drop4 - Brazil", true, {"01", "02", "03", "04"}, {"00", "00", "00", "01"}, {"1", "2", "3", "5"}},
      {"30 Frame Drop4 - Brazil", true, {"00", "00", "59", "29"}, {"00", "00", "00", "01"}, {"0", "1", "0", "4"}},
      {"75 Frame - CD Audio", true, {"01", "02", "03", "04"}, {"00", "00", "00", "01"}, {"1", "2", "3", "5"}},
      {"75 Frame - CD Audio", true, {"23", "59", "59", "74"}, {"00", "00", "00", "01"}, {"0", "0", "0", "0"}},
      {"100 Frame", true, {"01", "02", "03", "04"}, {"00", "00", "00", "01"}, {"1", "2", "3", "5"}},
      {"100 Frame", false, {"00", "00", "01", "00"}, {"00", "00", "00", "01"}, {"0", "0", "0", "99"}},
  };
  for (const auto& c : cases) {
    ChooseFormat(c.format);
    EXPECT_STREQ(FormatField()->MenuLabel(), c.format);
    Click(c.add ? "AddRadio" : "SubRadio");
    EXPECT_EQ(Compute(c.first, c.second), c.result) << c.format << (c.add ? " +" : " -");
  }
}

TEST_F(TimeCodeWindowTest, TheVideoRatesAndTheResultsRealTime) {
  // The real time is the frame count divided by the true rate. An hour of 23.976 code has 3600 ×
  // 24 = 86400 frames, each lasting 1001/24000 s, which makes 3603.6 s. In 59.94 drop the first
  // code of minute 1 is frame 3600, at 3600 × 1001/60000 = 60.06 s; over an hour the dropped
  // numbers bring the code within 4 ms of real time.
  const struct {
    const char* format;
    bool add;
    Row first, second, result;
    const char* real_time;
  } cases[] = {
      {"23.976 Frame", true, {"0", "59", "59", "23"}, {"0", "0", "0", "1"}, {"1", "0", "0", "0"}, "01:00:03.600"},
      {"29.97 Frame Non-Drop",
       true,
       {"0", "30", "0", "0"},
       {"0", "30", "0", "0"},
       {"1", "0", "0", "0"},
       "01:00:03.600"},
      {"29.97 Frame Non-Drop", true, {"0", "0", "0", "0"}, {"0", "0", "0", "1"}, {"0", "0", "0", "1"}, "00:00:00.033"},
      {"48 Frame", true, {"0", "0", "0", "47"}, {"0", "0", "0", "1"}, {"0", "0", "1", "0"}, "00:00:01.000"},
      {"50 Frame", false, {"0", "0", "1", "0"}, {"0", "0", "0", "1"}, {"0", "0", "0", "49"}, "00:00:00.980"},
      {"59.94 Frame Non-Drop", true, {"1", "0", "0", "0"}, {"0", "0", "0", "0"}, {"1", "0", "0", "0"}, "01:00:03.600"},
      {"59.94 Frame Drop", true, {"0", "0", "59", "59"}, {"0", "0", "0", "1"}, {"0", "1", "0", "4"}, "00:01:00.060"},
      {"59.94 Frame Drop", true, {"0", "59", "59", "59"}, {"0", "0", "0", "1"}, {"1", "0", "0", "0"}, "00:59:59.996"},
      {"60 Frame", true, {"0", "0", "0", "59"}, {"0", "0", "0", "31"}, {"0", "0", "1", "30"}, "00:00:01.500"},
      {"30 Frame Drop2 - NTSC",
       true,
       {"0", "59", "59", "29"},
       {"0", "0", "0", "1"},
       {"1", "0", "0", "0"},
       "00:59:59.996"},
      {"25 Frame - PAL", true, {"1", "2", "3", "4"}, {"0", "0", "0", "0"}, {"1", "2", "3", "4"}, "01:02:03.160"},
  };
  for (const auto& c : cases) {
    ChooseFormat(c.format);
    EXPECT_STREQ(FormatField()->MenuLabel(), c.format);
    Click(c.add ? "AddRadio" : "SubRadio");
    EXPECT_EQ(Compute(c.first, c.second), c.result) << c.format;
    EXPECT_STREQ(RealTime()->Text(), c.real_time) << c.format;
  }
  // A new format leaves the real time with the result until the next commit.
  ChooseFormat("25 Frame - PAL");
  EXPECT_STREQ(RealTime()->Text(), "01:02:03.160");
}

TEST_F(TimeCodeWindowTest, OperationAndFormatChangesWaitForTheNextCommit) {
  EXPECT_EQ(Compute({"0", "0", "0", "10"}, {"0", "0", "0", "4"}), (Row{"0", "0", "0", "14"}));

  Click("SubRadio");
  EXPECT_STREQ(Sign()->Text(), "-");
  EXPECT_EQ(SignSize(), 22);
  EXPECT_EQ(Radio("AddRadio")->Value(), B_CONTROL_OFF);
  EXPECT_EQ(Result(), (Row{"0", "0", "0", "14"}));
  // Clicking the operation that is on must change nothing: a size changed by a step instead of
  // being set would grow past 22 here.
  Click("SubRadio");
  EXPECT_STREQ(Sign()->Text(), "-");
  EXPECT_EQ(SignSize(), 22);
  ChooseFormat("100 Frame");
  EXPECT_EQ(Result(), (Row{"0", "0", "0", "14"}));
  // Only now do the new operation and format count: 10 - 4 = 6.
  Commit("Hour1TextControl");
  EXPECT_EQ(Result(), (Row{"0", "0", "0", "6"}));

  // The first row is always the left operand.
  EXPECT_EQ(Compute({"0", "0", "0", "4"}, {"0", "0", "0", "10"}), (Row{"23", "59", "59", "94"}));

  Click("AddRadio");
  EXPECT_STREQ(Sign()->Text(), "+");
  EXPECT_EQ(SignSize(), 18);
  Click("AddRadio");
  EXPECT_STREQ(Sign()->Text(), "+");
  EXPECT_EQ(SignSize(), 18);
  // The wrapped result of 4 - 10 at 100 frames a second, 100 - 6 = 94, stays until the commit,
  // although the sign already shows the sum.
  EXPECT_EQ(Result(), (Row{"23", "59", "59", "94"}));
  Commit();
  EXPECT_EQ(Result(), (Row{"0", "0", "0", "14"}));
}

TEST_F(TimeCodeWindowTest, CommittingAResultChangesNothing) {
  Compute({"1", "2", "3", "4"}, {"0", "0", "0", "1"});
  // The typed word is the witness: a computation would put 2 in its place.
  Field("Minute3TextControl")->SetText("typed");
  for (const char* name : kRows[2]) Commit(name);
  EXPECT_EQ(Result(), (Row{"1", "typed", "3", "5"}));
}

TEST_F(TimeCodeWindowTest, TypingIntoAFieldAndPressingEnterComputes) {
  // Typing and Return go through Qt's key events here, where the other tests call Invoke() on the
  // field. The cast is unchecked and relies on the control's widget being a QLineEdit.
  auto* edit = static_cast<QLineEdit*>(WidgetOf(Field("Minute2TextControl")));
  edit->clear();
  QTest::keyClicks(edit, "75");
  QTest::keyClick(edit, Qt::Key_Return);
  RunUntilIdle();
  EXPECT_EQ(Result(), (Row{"1", "15", "0", "0"}));
}

TEST_F(TimeCodeWindowTest, HostileTextsInEveryFieldGiveATimeOfDay) {
  std::vector<std::string> texts = {
      "",
      "abc",
      "-",
      "1e12",
      "-1e12",
      "1e999",
      "-1e999",
      "nan",
      "-nan",
      "inf",
      "-inf",
      "0x7fffffff",
      "-2147483649",
      "99999999999999999999999",
      "  -7  ",
      "1e-400",
      "\xF0\x9F\x8E\xB5",
      "\xff\xfe",
      "٣",
      "2147483647.999",
  };
  texts.push_back(std::string(5000, '9'));
  // Limits for the frame column, one for each row of kFormats in the same order. The fractional
  // formats count up to the next whole rate: 23.976 has frames 0 to 23, 29.97 has 0 to 29 and
  // 59.94 has 0 to 59.
  const int rates[] = {18, 24, 25, 30, 30, 30, 75, 100, 24, 30, 48, 50, 60, 60, 60};
  for (size_t format = 0; format < std::size(kFormats); ++format) {
    ChooseFormat(kFormats[format].label);
    for (int row = 0; row < 3; ++row)
      for (const char* name : kRows[row])
        for (const std::string& text : texts) {
          // Both rows are put back on every pass, since the one before left its text in a field.
          // This has to precede the SetText() below, whose text would otherwise be overwritten
          // when the field is an operand.
          SetRow(0, {"5", "5", "5", "5"});
          SetRow(1, {"1", "1", "1", "1"});
          Field(name)->SetText(text.c_str());
          // Formats at even indexes add and those at odd ones subtract, so each format is tried
          // with one operation.
          Click(format % 2 ? "SubRadio" : "AddRadio");
          // A commit in the result row computes nothing, so for those fields an operand is
          // committed; the bad text then has to be replaced by a result.
          Commit(row < 2 ? name : "Hour1TextControl");
          const Row result = Result();
          const int limits[] = {24, 60, 60, rates[format]};
          for (size_t i = 0; i < 4; ++i) {
            const int value = std::atoi(result[i].c_str());
            // Turning the text into a number and back proves that it is plain: "05" would come
            // back as "5", and a text that is no number as "0".
            EXPECT_EQ(std::to_string(value), result[i]) << name << " = " << text;
            EXPECT_TRUE(value >= 0 && value < limits[i]) << name << " = " << text << ": " << result[i];
          }
        }
  }
}

TEST_F(TimeCodeWindowTest, HugeHoursWrapIntoTheDay) {
  // 1e12 hours saturate at 2147483647, which is 7 hours past a whole number of days.
  EXPECT_EQ(Compute({"1e12", "0", "0", "0"}, {"0", "0", "0", "0"}), (Row{"7", "0", "0", "0"}));
  // The two limits are not symmetric: 2147483647 - 2147483648 = -1 hour, which wraps to 23. Limits
  // of equal size would have cancelled to 0.
  EXPECT_EQ(Compute({"1e12", "0", "0", "0"}, {"-1e12", "0", "0", "0"}), (Row{"23", "0", "0", "0"}));
}

}  // namespace
