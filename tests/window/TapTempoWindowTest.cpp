#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "calc/NumberText.h"
#include "platform/interface/Button.h"
#include "platform/interface/RadioButton.h"
#include "tests/window/WindowFixture.h"

namespace {

constexpr bigtime_t kMillisecond = 1000;
constexpr bigtime_t kSecond = 1000 * kMillisecond;

// The window on a clock that moves only when the test says so.
class TapTempoWindowTest : public WindowFixture {
 protected:
  void SetUp() override {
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
  EXPECT_EQ(TapAfter(0), "120");
  EXPECT_EQ(Text("WholeTextControl"), "2000.00");
  EXPECT_EQ(Text("TriSixtyfourthTextControl"), "20.83");
}

TEST_F(TapTempoWindowTest, SingleIntervalTapsSetTheTempoAndTheLengthsFollow) {
  TapAfter(0);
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
  EXPECT_EQ(TapAfter(500 * kMillisecond), "110.00");
  EXPECT_EQ(Text("WholeTextControl"), "2181.82");

  Click("SingleRadio");
  EXPECT_EQ(dynamic_cast<BRadioButton*>(Control("MeanRadio"))->Value(), B_CONTROL_OFF);
  EXPECT_EQ(TapAfter(500 * kMillisecond), "120.00");
  Click("MeanRadio");
  Click("MeanRadio");  // clicking the mode that is on keeps it
  EXPECT_EQ(TapAfter(250 * kMillisecond), "180.00");
}

TEST_F(TapTempoWindowTest, MeanTapsFromAnEmptyFieldMoveHalfWayEachTime) {
  Click("MeanRadio");
  TapAfter(0);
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

}  // namespace
