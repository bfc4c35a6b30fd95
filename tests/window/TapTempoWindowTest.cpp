/*
 * Checks how taps become a tempo and how the note lengths follow it, on a clock that stands still
 * between taps. A tap moves the clock, delivers one event, runs the loop and is judged by the text
 * in the tempo field. Single takes the last interval alone, Mean goes half way from the tempo in
 * the field to that of the interval, and Average takes the mean of up to eight intervals. The last
 * tap's time and the field's text carry over, so the rows of a tap table depend on their order.
 */
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "calc/NumberText.h"
#include "platform/interface/Button.h"
#include "platform/interface/RadioButton.h"
#include "platform/interface/StringView.h"
#include "tests/window/WindowFixture.h"

namespace {

// Clock values count microseconds.
constexpr bigtime_t kMillisecond = 1000;
constexpr bigtime_t kSecond = 1000 * kMillisecond;

// The window on a clock that moves only when the test says so.
class TapTempoWindowTest : public WindowFixture {
 protected:
  void SetUp() override {
    // The test clock has to be set before the window is built, and the real one restored only
    // after it is torn down, so that the window does not see a jump between the two.
    SetTestClock(3600 * kSecond);
    WindowFixture::SetUp();
  }
  void TearDown() override {
    WindowFixture::TearDown();
    UseRealClock();
  }

  BControl* Control(const char* name) const {
    auto* control = dynamic_cast<BControl*>(window_->FindView(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  void Click(const char* name) const {
    QTest::mouseClick(static_cast<QAbstractButton*>(WidgetOf(Control(name))), Qt::LeftButton);
    RunUntilIdle();
  }
  // A click on Tap Tempo `gap` after the clock's present time.
  std::string TapAfter(bigtime_t gap) const {
    // The clock moves before the click, as a tap takes the time at which it is handled.
    AdvanceTestClock(gap);
    Click("TapTempoButton");
    return Text("BpmTextControl");
  }
};

TEST_F(TapTempoWindowTest, ControlsSitAboveTheLengthsWithSingleIntervalOn) {
  const struct {
    const char* name;
    BRect frame;
    const char* label;
  } controls[] = {
      {"TapTempoButton", {170, 62, 290, 86}, "Tap Tempo"},
      {"SingleRadio", {310, 55, 325, 75}, ""},
      {"MeanRadio", {310, 75, 325, 95}, ""},
  };
  BView* panel = window_->FindView("NoteLengthDrawView");
  EXPECT_EQ(panel->ChildAt(0), Field("BpmTextControl"));
  for (int32 i = 0; i < 3; ++i) {
    BControl* control = Control(controls[i].name);
    EXPECT_EQ(control->Frame(), controls[i].frame) << controls[i].name;
    EXPECT_STREQ(control->Label(), controls[i].label);
    EXPECT_EQ(panel->ChildAt(i + 1), control) << "built right after the tempo field, in this order";
  }
  EXPECT_EQ(dynamic_cast<BRadioButton*>(Control("SingleRadio"))->Value(), B_CONTROL_ON);
  EXPECT_EQ(dynamic_cast<BRadioButton*>(Control("MeanRadio"))->Value(), B_CONTROL_OFF);
  EXPECT_NE(dynamic_cast<BButton*>(Control("TapTempoButton")), nullptr);
}

TEST_F(TapTempoWindowTest, TheFirstTapKeepsTheTempoAndStillRecomputesTheLengths) {
  Field("BpmTextControl")->SetText("120");  // typed, not committed
  // One tap gives no interval, so the text stays "120" and is not rewritten as "120.00". The
  // lengths are still computed from it: a beat of 60000 / 120 = 500 ms, a whole note of 2000 ms,
  // and for the triplet sixty-fourth 2000 / 64 × 2 / 3 = 20.83 ms.
  EXPECT_EQ(TapAfter(0), "120");
  EXPECT_EQ(Text("WholeTextControl"), "2000.00");
  EXPECT_EQ(Text("TriSixtyfourthTextControl"), "20.83");
}

TEST_F(TapTempoWindowTest, SingleIntervalTapsSetTheTempoAndTheLengthsFollow) {
  TapAfter(0);
  // Single mode counts whole milliseconds: 499.9 ms is taken as 499 and gives 60000 / 499 =
  // 120.24, and 999 microseconds are taken as 0, which gives no tempo. The whole note comes from
  // the rounded text, 240000 / 120.24 = 1996.01, and not from 4 × 499 = 1996. The row after the
  // one without a tempo shows that taps recover from it.
  const struct {
    bigtime_t gap;
    const char* tempo;
    const char* whole;
  } taps[] = {
      {500 * kMillisecond, "120.00", "2000.00"},
      {500 * kMillisecond + 900, "120.00", "2000.00"},
      {499 * kMillisecond + 900, "120.24", "1996.01"},  // the lengths follow the tempo as written
      {333 * kMillisecond, "180.18", "1332.00"},
      {750 * kMillisecond, "80.00", "3000.00"},
      {10 * kSecond, "6.00", "40000.00"},
      {999, calc::kNoValueText, calc::kNoValueText},  // closer than a millisecond
      {500 * kMillisecond, "120.00", "2000.00"},
      {40 * 60 * kSecond, "0.03", "8000000.00"},  // too long for a 32-bit count: no wrap
  };
  for (const auto& tap : taps) {
    EXPECT_EQ(TapAfter(tap.gap), tap.tempo) << tap.gap;
    EXPECT_EQ(Text("WholeTextControl"), tap.whole) << tap.gap;
  }
}

TEST_F(TapTempoWindowTest, TapsAcrossAWrapOfTheClocksLowBitsKeepTheirInterval) {
  // The clock starts 200 ms short of 2^32 microseconds, so the second tap falls 300 ms past it and
  // its low 32 bits are smaller than those of the first.
  SetTestClock((bigtime_t(1) << 32) - 200 * kMillisecond);
  TapAfter(0);
  EXPECT_EQ(TapAfter(500 * kMillisecond), "120.00");
}

TEST_F(TapTempoWindowTest, RadioClicksSwitchBetweenSingleAndMean) {
  Enter("BpmTextControl", "100.00");
  Click("MeanRadio");
  EXPECT_EQ(dynamic_cast<BRadioButton*>(Control("MeanRadio"))->Value(), B_CONTROL_ON);
  EXPECT_EQ(dynamic_cast<BRadioButton*>(Control("SingleRadio"))->Value(), B_CONTROL_OFF);
  EXPECT_EQ(Text("BpmTextControl"), "100.00");  // a mode change alone writes nothing

  TapAfter(0);
  // Half way from 100 to the 120 of a 500 ms interval is 110, and 240000 / 110 = 2181.82.
  EXPECT_EQ(TapAfter(500 * kMillisecond), "110.00");
  EXPECT_EQ(Text("WholeTextControl"), "2181.82");

  Click("SingleRadio");
  EXPECT_EQ(dynamic_cast<BRadioButton*>(Control("MeanRadio"))->Value(), B_CONTROL_OFF);
  // This interval starts at the last tap made in Mean mode: going from Mean to Single does not
  // discard it.
  EXPECT_EQ(TapAfter(500 * kMillisecond), "120.00");
  Click("MeanRadio");
  Click("MeanRadio");  // clicking the mode that is on keeps it
  EXPECT_EQ(TapAfter(250 * kMillisecond), "180.00");
}

TEST_F(TapTempoWindowTest, MeanTapsFromAnEmptyFieldMoveHalfWayEachTime) {
  Click("MeanRadio");
  TapAfter(0);
  // An empty field counts as 0: half way to 120 is 60, then 90, then 105.
  for (const char* tempo : {"60.00", "90.00", "105.00"}) EXPECT_EQ(TapAfter(500 * kMillisecond), tempo);
}

TEST_F(TapTempoWindowTest, HostileTempoTextsGiveADefinedMean) {
  Click("MeanRadio");
  TapAfter(0);
  const struct {
    std::string tempo;
    const char* mean;
  } cases[] = {
      {"", "60.00"},
      {"-0", "60.00"},
      {"nan", calc::kNoValueText},
      {"inf", calc::kNoValueText},
      {"1e400", calc::kNoValueText},
      {std::string(10000, '7'), calc::kNoValueText},
  };
  for (const auto& c : cases) {
    Enter("BpmTextControl", c.tempo.c_str());
    EXPECT_EQ(TapAfter(500 * kMillisecond), c.mean) << c.tempo.substr(0, 12);
    EXPECT_EQ(Text("WholeTextControl"), c.mean == calc::kNoValueText ? calc::kNoValueText : "4000.00");
  }
}

TEST_F(TapTempoWindowTest, AverageTapsTakeTheMeanOfTheLastEightIntervalsAndCountTheTaps) {
  auto* average = dynamic_cast<BRadioButton*>(Control("TapAverageRadio"));
  ASSERT_NE(average, nullptr);
  EXPECT_EQ(average->Frame(), BRect(510, 55, 525, 75));
  EXPECT_EQ(average->Value(), B_CONTROL_OFF);
  auto* count = dynamic_cast<BStringView*>(window_->FindView("TapCountString"));
  ASSERT_NE(count, nullptr);
  EXPECT_STREQ(count->Text(), "");

  Field("BpmTextControl")->SetText("90");
  Click("TapAverageRadio");
  EXPECT_EQ(average->Value(), B_CONTROL_ON);
  EXPECT_EQ(dynamic_cast<BRadioButton*>(Control("SingleRadio"))->Value(), B_CONTROL_OFF);
  EXPECT_EQ(Text("BpmTextControl"), "90");  // a mode change alone writes nothing
  // Nine taps make eight intervals, where the count stops. The ninth tap gives (1000 + 7 × 400) /
  // 8 = 475 ms or 126.32; the next pushes the 1000 out and leaves 400 ms or 150. The gap of just
  // over 2 s does not enter the mean: that tap is the first of a new run and leaves the tempo as
  // it was.
  const struct {
    bigtime_t gap;
    const char* tempo;
    const char* taps;
  } taps[] = {
      {0, "90", "1 tap"},
      {1000 * kMillisecond, "60.00", "2 taps"},
      {400 * kMillisecond, "85.71", "3 taps"},  // a mean of 700 ms
      {400 * kMillisecond, "100.00", "4 taps"},
      {400 * kMillisecond, "109.09", "5 taps"},
      {400 * kMillisecond, "115.38", "6 taps"},
      {400 * kMillisecond, "120.00", "7 taps"},
      {400 * kMillisecond, "123.53", "8 taps"},
      {400 * kMillisecond, "126.32", "9 taps"},
      {400 * kMillisecond, "150.00", "9 taps"},  // the first interval has left the eight
      {499900, "145.46", "9 taps"},              // microseconds count: (7 × 400 + 499.9) / 8 ms
      {2 * kSecond + 1, "145.46", "1 tap"},      // after a pause the run starts afresh
      {500 * kMillisecond, "120.00", "2 taps"},
  };
  for (const auto& tap : taps) {
    EXPECT_EQ(TapAfter(tap.gap), tap.tempo) << tap.gap;
    EXPECT_STREQ(count->Text(), tap.taps) << tap.gap;
  }
  EXPECT_EQ(Text("WholeTextControl"), "2000.00");

  // The other modes are as they were, and show no count; back in Average a new run starts.
  Click("SingleRadio");
  EXPECT_STREQ(count->Text(), "");
  EXPECT_EQ(TapAfter(250 * kMillisecond), "240.00");
  Click("TapAverageRadio");
  // Average does not count from a tap made in another mode: this one is the first of its run
  // although a tap came 300 ms before.
  EXPECT_EQ(TapAfter(300 * kMillisecond), "240.00");
  EXPECT_STREQ(count->Text(), "1 tap");
  EXPECT_EQ(TapAfter(300 * kMillisecond), "200.00");
}

// The key taps from anywhere in the window, a text field with the focus included, and the
// focused button takes Return and Space; each press is one tap.
TEST_F(TapTempoWindowTest, CtrlSpaceTapsFromAnyFieldAndReturnOrSpaceOnTheButton) {
  QWidget* tempo = WidgetOf(Field("BpmTextControl"));
  EXPECT_TRUE(WidgetOf(Control("TapTempoButton"))->toolTip().contains("Ctrl+Space"));
  WidgetOf(window_)->activateWindow();
  tempo->setFocus();
  TapAfter(0);
  const struct {
    QWidget* target;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } presses[] = {
      {tempo, Qt::Key_Space, Qt::ControlModifier},
      {WidgetOf(Field("QuarterTextControl")), Qt::Key_Space, Qt::ControlModifier},
      {WidgetOf(Control("TapTempoButton")), Qt::Key_Return, Qt::NoModifier},
      {WidgetOf(Control("TapTempoButton")), Qt::Key_Enter, Qt::KeypadModifier},
      {WidgetOf(Control("TapTempoButton")), Qt::Key_Space, Qt::NoModifier},
  };
  const char* const tempi[] = {"120.00", "150.00", "200.00", "240.00", "300.00"};
  const bigtime_t gaps[] = {500 * kMillisecond, 400 * kMillisecond, 300 * kMillisecond, 250 * kMillisecond,
                            200 * kMillisecond};
  // The gaps all differ, so a missed tap would leave the former tempo in the field, and a press
  // that taps twice would end on an interval of 0 and no tempo.
  for (size_t i = 0; i < std::size(presses); ++i) {
    presses[i].target->setFocus();
    AdvanceTestClock(gaps[i]);
    QTest::keyClick(presses[i].target, presses[i].key, presses[i].modifiers);
    RunUntilIdle();
    EXPECT_EQ(Text("BpmTextControl"), tempi[i]) << i;
  }
  // Space alone in a field is a space, not a tap.
  tempo->setFocus();
  // A tap at this point would write 60.00.
  AdvanceTestClock(kSecond);
  QTest::keyClick(tempo, Qt::Key_Space);
  RunUntilIdle();
  EXPECT_EQ(Text("BpmTextControl"), "300.00 ");
}

}  // namespace
