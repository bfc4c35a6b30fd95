/*
 * Checks the Loop/Sample Calc panel: its layout and looks, its drawn bar buttons, and the
 * arithmetic that ties bars, tempo, rate and channels to a loop's samples, bytes and seconds. The
 * tests commit texts, pick menu items or click, run the message queue until it is idle, and
 * compare the texts of all fields with literal values. The direction of the calculation depends on
 * the field committed: a tempo gives the lengths, a length gives the tempo, and a bar change moves
 * the tempo alone. State carries over between steps, so the order of commits within a test
 * matters.
 */
#include <QImage>
#include <QTest>
#include <QWidget>
#include <cctype>

#include "calc/NumberText.h"
#include "platform/interface/Button.h"
#include "platform/interface/MenuField.h"
#include "platform/interface/PictureButton.h"
#include "platform/interface/PopUpMenu.h"
#include "platform/interface/RadioButton.h"
#include "platform/interface/StringView.h"
#include "tests/window/WindowFixture.h"

namespace {

// Entry i here belongs to entry i of kRateCodes, and both follow the order of the menu. A new rate
// has to go into both arrays at the same place.
const char* const kRateLabels[] = {"96 kHz",    "64 kHz", "48 kHz",   "44.1 kHz",   "32 kHz",
                                   "22.05 kHz", "16 kHz", "12.5 kHz", "11.025 kHz", "8 kHz"};
const uint32 kRateCodes[] = {FourCC("96kz"), FourCC("64kz"), FourCC("48kz"), FourCC("44kz"), FourCC("32kz"),
                             FourCC("22kz"), FourCC("16kz"), FourCC("12kz"), FourCC("11kz"), FourCC("8khz")};
// The expected lists of lengths rely on this order: samples, bytes, seconds.
const char* const kLengthFields[] = {"LoopSamplesTextControl", "LoopBytesTextControl", "LoopSecondsTextControl"};
const char* const kInputFields[] = {"LoopBarsTextControl", "LoopBpmTextControl", "LoopSamplesTextControl",
                                    "LoopBytesTextControl", "LoopSecondsTextControl"};

// An integer, a number with two decimals, or the no-value text.
bool IsDefinedText(const std::string& text) {
  // Accepts "97999", "-7" and "2.22"; rejects "1.5", ".50", "nan", "1e30" and the empty text. A
  // field that has not been computed yet therefore doesn't count as defined.
  if (text == calc::kNoValueText) return true;
  size_t digits_start = !text.empty() && text[0] == '-' ? 1 : 0;
  size_t point = text.find('.');
  std::string whole = text.substr(digits_start, point == std::string::npos ? std::string::npos : point - digits_start);
  auto all_digits = [](const std::string& part) {
    // The test for an empty part is needed because all_of is true for no characters at all, which
    // would let "-" through.
    return !part.empty() && std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); });
  };
  // The point and two digits make three characters: in "2.22" the size is 4 and the point lies at
  // 1, so the difference is 3.
  return all_digits(whole) &&
         (point == std::string::npos || (text.size() - point == 3 && all_digits(text.substr(point + 1))));
}

class LoopWindowTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    MenuItem("Loop/Sample Calc")->Invoke();
    RunUntilIdle();
  }
  // A view of another class gives null just like a missing one, and either is recorded as a
  // failure under its name.
  template <typename View>
  View* Find(const char* name) const {
    auto* view = dynamic_cast<View*>(window_->FindView(name));
    EXPECT_NE(view, nullptr) << name;
    return view;
  }
  // Looked up by the label as shown, so the text must match the menu's exactly, as in "44.1 kHz".
  BMenuItem* RateItem(const char* label) const { return Find<BMenuField>("LoopMenuField")->Menu()->FindItem(label); }
  // As the user would, each followed by every message it leads to.
  void ChooseRate(const char* label) const {
    RateItem(label)->Invoke();
    RunUntilIdle();
  }
  // The button is invoked even if it is already on, and one test depends on this to trigger a new
  // calculation.
  void ChooseChannels(bool stereo) const {
    Find<BRadioButton>(stereo ? "StereoRadio" : "MonoRadio")->Invoke();
    RunUntilIdle();
  }
  // Unlike a bare SetText, this makes the module take the text over and finish all calculations
  // that follow. Tests use SetText directly where an uncommitted text is wanted.
  void Commit(const char* name, const char* text) const {
    Enter(name, text);
    RunUntilIdle();
  }
  // Sends a real mouse click to the widget, so the button's own press and release handling is part
  // of the test.
  void Click(const char* name) const {
    QTest::mouseClick(WidgetOf(window_->FindView(name)), Qt::LeftButton);
    RunUntilIdle();
  }
  std::vector<std::string> Lengths() const {
    std::vector<std::string> texts;
    for (const char* name : kLengthFields) texts.push_back(Text(name));
    return texts;
  }
  std::string PanelChildName(int32 index) const { return window_->FindView("LoopDrawView")->ChildAt(index)->Name(); }
};

TEST_F(LoopWindowTest, ControlsLieOnThePanelInOrderAndStartAsTheModuleDefines) {
  // The children are compared by index, so the order of the entries is part of what is tested.
  // Frames are left, top, right, bottom.
  const struct {
    const char* name;
    BRect frame;
  } children[] = {
      {"FileNameString", {11, 137, 194, 157}},
      {"TEST1", {20, 158, 194, 178}},
      {"TEST2", {20, 179, 87, 199}},
      {"TEST3", {20, 200, 194, 220}},
      {"TEST5", {88, 179, 194, 199}},
      {"ErrorString", {198, 107, 370, 123}},
      {"LoopMenuField", {120, 65, 190, 100}},
      {"StereoRadio", {200, 60, 215, 80}},
      {"MonoRadio", {200, 80, 215, 100}},
      {"LoopBarsTextControl", {127, 116, 147, 136}},
      {"BarUp", {158, 115, 178, 124}},
      {"BarDown", {158, 125, 178, 134}},
      {"ImportButton", {45, 232, 160, 252}},
      {"AttributeButton", {45, 258, 160, 278}},
      {"LoopBpmTextControl", {290, 125, 362, 155}},
      {"LoopSamplesTextControl", {290, 165, 362, 195}},
      {"LoopBytesTextControl", {290, 207, 362, 237}},
      {"LoopSecondsTextControl", {290, 252, 362, 282}},
  };
  BView* panel = window_->FindView("LoopDrawView");
  // Must stop the test on a mismatch, since the loop below uses the panel's child count to index
  // this table.
  ASSERT_EQ(panel->CountChildren(), int32(std::size(children)));
  for (int32 i = 0; i < panel->CountChildren(); ++i) {
    EXPECT_EQ(PanelChildName(i), children[i].name);
    EXPECT_EQ(panel->ChildAt(i)->Frame(), children[i].frame) << children[i].name;
    EXPECT_EQ(panel->ChildAt(i)->ResizingMode(), uint32(B_FOLLOW_LEFT | B_FOLLOW_TOP)) << children[i].name;
  }
  // Recording the bar pictures left the panel's drawing state as its artwork expects it.
  EXPECT_EQ(panel->HighColor(), (rgb_color{0, 0, 0, 255}));

  // One bar is preset while tempo and lengths start empty: nothing is calculated until a value is
  // committed.
  EXPECT_EQ(Text("LoopBarsTextControl"), "1");
  for (const char* name :
       {"LoopBpmTextControl", "LoopSamplesTextControl", "LoopBytesTextControl", "LoopSecondsTextControl"})
    EXPECT_EQ(Text(name), "") << name;
  EXPECT_EQ(Find<BRadioButton>("StereoRadio")->Value(), B_CONTROL_ON);
  EXPECT_EQ(Find<BRadioButton>("MonoRadio")->Value(), B_CONTROL_OFF);
  EXPECT_STREQ(Find<BButton>("ImportButton")->Label(), "Import Audio File");
  EXPECT_EQ(Find<BButton>("ImportButton")->Command(), FourCC("impo"));
  EXPECT_STREQ(Find<BButton>("AttributeButton")->Label(), "Write BPM Attribute");
  EXPECT_EQ(Find<BButton>("AttributeButton")->Command(), FourCC("bpma"));
}

TEST_F(LoopWindowTest, TheRateMenuHoldsTenRatesInOrderWithNoneMarkedAtStart) {
  auto* field = Find<BMenuField>("LoopMenuField");
  BPopUpMenu* menu = field->Menu();
  // The field shows 44.1 kHz although no item is marked; the label and the marks are separate
  // until a rate is chosen.
  EXPECT_STREQ(field->MenuLabel(), "44.1 kHz");
  EXPECT_TRUE(menu->IsRadioMode());
  ASSERT_EQ(menu->CountItems(), 10);
  for (int32 i = 0; i < 10; ++i) {
    EXPECT_STREQ(menu->ItemAt(i)->Label(), kRateLabels[i]);
    EXPECT_EQ(menu->ItemAt(i)->Command(), kRateCodes[i]);
    EXPECT_FALSE(menu->ItemAt(i)->IsMarked());
  }
  ChooseRate("11.025 kHz");
  EXPECT_STREQ(field->MenuLabel(), "11.025 kHz");
  // Index 8 is 11.025 kHz in the label array.
  EXPECT_TRUE(menu->ItemAt(8)->IsMarked());
}

TEST_F(LoopWindowTest, StatusLinesAndFieldsHaveTheirLooks) {
  for (const char* name : {"FileNameString", "TEST1", "TEST2", "TEST3", "TEST5"}) {
    auto* status = Find<BStringView>(name);
    BFont font;
    status->GetFont(&font);
    bool file_name = std::string(name) == "FileNameString";
    // The lines start with a single space and not with an empty text.
    EXPECT_STREQ(status->Text(), " ") << name;
    EXPECT_EQ(font.Size(), 12) << name;
    EXPECT_EQ(font.IsBold(), file_name) << name;
    EXPECT_EQ(status->Alignment(), file_name ? B_ALIGN_CENTER : B_ALIGN_LEFT) << name;
    EXPECT_EQ(status->HighColor(), file_name ? (rgb_color{0, 0, 255, 255}) : (rgb_color{0, 0, 0, 255})) << name;
  }
  for (const char* name : kInputFields) {
    alignment label, text;
    // Both alignments are filled in by the call, but just the one for the text is compared.
    Field(name)->GetAlignment(&label, &text);
    EXPECT_EQ(text, std::string(name) == "LoopBarsTextControl" ? B_ALIGN_CENTER : B_ALIGN_RIGHT) << name;
    BFont font;
    rgb_color color;
    Field(name)->TextView()->GetFontAndColor(&font, &color);
    EXPECT_EQ(color, (rgb_color{255, 202, 0, 255})) << name;
    EXPECT_EQ(Field(name)->TextView()->ViewColor(), (rgb_color{0, 0, 0, 255})) << name;
  }
}

TEST_F(LoopWindowTest, BarButtonsShowTheirRecordedFacesAndPressedFaces) {
  const QColor released(235, 235, 235), pressed(200, 200, 200), black(0, 0, 0), grey(148, 148, 148);
  auto face = [](QWidget* widget) { return widget->grab().toImage(); };
  QWidget* up = WidgetOf(window_->FindView("BarUp"));
  QWidget* down = WidgetOf(window_->FindView("BarDown"));
  // Frames include their last pixel: 158 to 178 is 21 wide and 115 to 124 is 10 high. The pixel
  // positions below depend on this size.
  ASSERT_EQ(up->size(), QSize(21, 10));
  QImage image = face(up);
  EXPECT_EQ(image.pixelColor(1, 1), released);
  EXPECT_EQ(image.pixelColor(0, 0), black);
  EXPECT_EQ(image.pixelColor(20, 9), black);
  // The arrow is tested at its tip and at one end of its base. Point (16, 3) lies beside the tip
  // and must show the background, which tells an upward arrow from a downward one.
  EXPECT_EQ(image.pixelColor(10, 3), black);  // apex
  EXPECT_EQ(image.pixelColor(16, 6), black);  // base, below
  EXPECT_EQ(image.pixelColor(16, 3), released);
  image = face(down);
  EXPECT_EQ(image.pixelColor(10, 6), black);  // apex
  EXPECT_EQ(image.pixelColor(16, 3), black);  // base, above
  EXPECT_EQ(image.pixelColor(16, 6), released);

  // Press and release are sent separately, so the face can be grabbed while the button is held
  // down.
  QTest::mousePress(up, Qt::LeftButton, {}, QPoint(10, 5));
  image = face(up);
  EXPECT_EQ(image.pixelColor(1, 1), pressed);
  EXPECT_EQ(image.pixelColor(0, 0), grey);
  EXPECT_EQ(image.pixelColor(10, 3), grey);
  QTest::mouseRelease(up, Qt::LeftButton, {}, QPoint(10, 5));
  // The pressed face must go away with the release and not remain until the next redraw from
  // elsewhere.
  EXPECT_EQ(face(up).pixelColor(1, 1), released);
  QTest::mousePress(down, Qt::LeftButton, {}, QPoint(10, 5));
  EXPECT_EQ(face(down).pixelColor(16, 3), grey);
  QTest::mouseRelease(down, Qt::LeftButton, {}, QPoint(10, 5));
}

TEST_F(LoopWindowTest, TheTempoGivesTheLoopsLengthsAtEveryRateInBothModes) {
  // One bar is four beats. At 130 BPM it lasts 240 / 130 = 1.846 s, or 81415.38 samples, shown cut
  // to 81415. The stereo bytes include the fraction: 81415.38 * 4 gives 325661, not 325660. The
  // mono row for 140 BPM expects twice the whole sample count, 219428 * 2 = 438856. Seconds are
  // rounded, so 1.846 shows as 1.85.
  const struct {
    const char* tempo;
    const char* bars;
    const char* rate;
    bool stereo;
    std::vector<std::string> lengths;
  } cases[] = {
      {"120", "1", "44.1 kHz", true, {"88200", "352800", "2.00"}},
      {"120", "2", "44.1 kHz", true, {"176400", "705600", "4.00"}},
      {"120", "1", "44.1 kHz", false, {"88200", "176400", "2.00"}},
      {"108", "1", "44.1 kHz", true, {"97999", "391999", "2.22"}},
      {"130", "1", "44.1 kHz", true, {"81415", "325661", "1.85"}},
      {"120", "1", "96 kHz", true, {"192000", "768000", "2.00"}},
      {"140", "2", "64 kHz", false, {"219428", "438856", "3.43"}},
      {"90", "4", "48 kHz", true, {"512000", "2048000", "10.67"}},
      {"120", "1", "32 kHz", true, {"64000", "256000", "2.00"}},
      {"120", "1", "22.05 kHz", false, {"44100", "88200", "2.00"}},
      {"120", "1", "16 kHz", false, {"32000", "64000", "2.00"}},
      {"120", "1", "12.5 kHz", true, {"25000", "100000", "2.00"}},
      {"120", "1", "11.025 kHz", true, {"22050", "88200", "2.00"}},
      {"120", "1", "8 kHz", false, {"16000", "32000", "2.00"}},
  };
  for (const auto& c : cases) {
    // The tempo is committed last because a bar change rescales it; in the other order the typed
    // tempo would no longer hold when the lengths are compared.
    ChooseRate(c.rate);
    ChooseChannels(c.stereo);
    Commit("LoopBarsTextControl", c.bars);
    Commit("LoopBpmTextControl", c.tempo);
    EXPECT_EQ(Lengths(), c.lengths) << c.tempo << " BPM, " << c.bars << " bars, " << c.rate
                                    << (c.stereo ? " stereo" : " mono");
    // A typed tempo keeps its form, "120" and not "120.00"; the two decimals appear when the
    // module writes the field.
    EXPECT_EQ(Text("LoopBpmTextControl"), c.tempo);
    EXPECT_EQ(Text("LoopBarsTextControl"), c.bars);
  }
}

TEST_F(LoopWindowTest, ALengthGivesTheTempoAndTheOtherLengthsAndKeepsTheTypedText) {
  // With one bar, 100000 samples last 2.2676 s at 44.1 kHz, and 240 / 2.2676 = 105.84 BPM. In
  // stereo 391999 bytes are 97999.75 samples, shown as 97999. For "2.22abc" the leading number
  // counts: 240 / 2.22 = 108.11, while the field keeps the text as typed.
  const struct {
    const char* bars;
    const char* field;
    const char* typed;
    std::vector<std::string> shown;  // tempo, samples, bytes, seconds
  } cases[] = {
      {"1", "LoopSamplesTextControl", "88200", {"120.00", "88200", "352800", "2.00"}},
      {"2", "LoopSamplesTextControl", "176400", {"120.00", "176400", "705600", "4.00"}},
      {"1", "LoopSamplesTextControl", "100000", {"105.84", "100000", "400000", "2.27"}},
      {"1", "LoopBytesTextControl", "391999", {"108.00", "97999", "391999", "2.22"}},
      {"4", "LoopSecondsTextControl", "8", {"120.00", "352800", "1411200", "8"}},
      {"1", "LoopSecondsTextControl", "2.22abc", {"108.11", "97902", "391608", "2.22abc"}},
  };
  for (const auto& c : cases) {
    // The bars go first, since changing them moves the tempo and leaves the lengths alone. The
    // length committed next then sets the tempo for the new count.
    Commit("LoopBarsTextControl", c.bars);
    Commit(c.field, c.typed);
    std::vector<std::string> shown = {Text("LoopBpmTextControl"), Text("LoopSamplesTextControl"),
                                      Text("LoopBytesTextControl"), Text("LoopSecondsTextControl")};
    EXPECT_EQ(shown, c.shown) << c.typed << " in " << c.field << " with " << c.bars << " bars";
  }
}

TEST_F(LoopWindowTest, ARateOrChannelChangeRecomputesTheLengthsFromTheTempo) {
  Commit("LoopSamplesTextControl", "100000");
  ASSERT_EQ(Text("LoopBpmTextControl"), "105.84");
  ChooseRate("96 kHz");
  // The loop still lasts 2.2676 s, which makes 217687 samples at 96 kHz. Tempo and seconds stay,
  // samples and bytes follow the rate.
  EXPECT_EQ(Lengths(), (std::vector<std::string>{"217687", "870748", "2.27"}));
  ChooseChannels(false);
  // Mono takes two bytes per sample instead of four, so the bytes halve and the samples stay.
  EXPECT_EQ(Lengths(), (std::vector<std::string>{"217687", "435374", "2.27"}));
  // Typed but not committed: replaced all the same.
  Field("LoopBytesTextControl")->SetText("1");
  ChooseRate("44.1 kHz");
  // Back at 44.1 kHz the count is exactly 100000 again, so the detour over 96 kHz has added no
  // rounding error. The uncommitted "1" is gone.
  EXPECT_EQ(Lengths(), (std::vector<std::string>{"100000", "200000", "2.27"}));
  EXPECT_EQ(Text("LoopBpmTextControl"), "105.84");
  // Choosing the channel mode that is already on recomputes too.
  Field("LoopSecondsTextControl")->SetText("0");
  // Mono is already on here, yet the uncommitted "0" in the seconds field is replaced.
  ChooseChannels(false);
  EXPECT_EQ(Lengths(), (std::vector<std::string>{"100000", "200000", "2.27"}));
}

TEST_F(LoopWindowTest, BarChangesRescaleTheTempoAndLeaveTheLengths) {
  Commit("LoopBpmTextControl", "120");
  const std::vector<std::string> lengths = Lengths();
  // Each bar added doubles the tempo and each bar removed halves it: from 1 to 3 bars, 120 becomes
  // 480. A part of a bar counts as a whole step, so 1 to 1.5 gives 240. Zero and negative counts
  // go on halving, 60 at 0 and 15 at -2. The empty text counts as 0, hence 60 again from -2.
  const struct {
    const char* bars;
    const char* tempo;
  } steps[] = {{"3", "480.00"}, {"1", "120.00"}, {"1.5", "240.00"}, {"1.5", "240.00"},
               {"1", "120.00"}, {"0", "60.00"},  {"-2", "15.00"},   {"", "60.00"}};
  for (const auto& step : steps) {
    Commit("LoopBarsTextControl", step.bars);
    EXPECT_EQ(Text("LoopBpmTextControl"), step.tempo) << "to " << step.bars << " bars";
    // The lengths must keep the values from the first commit through all steps.
    EXPECT_EQ(Lengths(), lengths);
  }
}

TEST_F(LoopWindowTest, BarButtonsStepTheCountAndStopAtOneGoingDown) {
  Commit("LoopBpmTextControl", "120");
  const std::vector<std::string> lengths = Lengths();
  // The count is already 1 and stays there. The tempo keeps its value but is written again, with
  // two decimals.
  Click("BarDown");
  EXPECT_EQ(Text("LoopBarsTextControl"), "1");
  EXPECT_EQ(Text("LoopBpmTextControl"), "120.00");
  Click("BarUp");
  EXPECT_EQ(Text("LoopBarsTextControl"), "2");
  EXPECT_EQ(Text("LoopBpmTextControl"), "240.00");
  Click("BarDown");
  // The second click finds the count at 1 again, so the tempo is not halved below 120.
  Click("BarDown");
  EXPECT_EQ(Text("LoopBarsTextControl"), "1");
  EXPECT_EQ(Text("LoopBpmTextControl"), "120.00");
  EXPECT_EQ(Lengths(), lengths);

  // They step from the count last taken over, not from the field's uncommitted text.
  Commit("LoopBarsTextControl", "2.5");
  Field("LoopBarsTextControl")->SetText("9");
  Click("BarUp");
  // Up from 2.5 lands on the next whole number. Had the uncommitted 9 been used, the field would
  // show 10.
  EXPECT_EQ(Text("LoopBarsTextControl"), "3");
  EXPECT_EQ(Text("LoopBpmTextControl"), "480.00");
}

// Doubling per bar of 1e30 or 1e9 bars would never end if it waited for the difference to fall
// below 1; it ends where the tempo stops changing.
TEST_F(LoopWindowTest, AHugeBarChangeFinishesAtOnce) {
  Commit("LoopBpmTextControl", "120");
  Commit("LoopBarsTextControl", "1e30");
  // The doubling runs past the largest number that can be held, and the field shows the no-value
  // text instead of infinity.
  EXPECT_EQ(Text("LoopBpmTextControl"), calc::kNoValueText);
  // The tempo has no value at this point, so it is typed again to give the next bar change
  // something to work on.
  Commit("LoopBpmTextControl", "120");
  Commit("LoopBarsTextControl", "1");
  // Going down from 1e30 bars halves the tempo until it reaches zero, where further halving
  // changes nothing.
  EXPECT_EQ(Text("LoopBpmTextControl"), "0.00");
  Commit("LoopBpmTextControl", "120");
  Commit("LoopBarsTextControl", "1e9");
  EXPECT_EQ(Text("LoopBpmTextControl"), calc::kNoValueText);
  Click("BarUp");
  // The step leaves the count at 1e9 and writes it out in digits.
  EXPECT_EQ(Text("LoopBarsTextControl"), "1000000000");
  Commit("LoopBpmTextControl", "120");
  Commit("LoopBarsTextControl", "-1e30");
  EXPECT_EQ(Text("LoopBpmTextControl"), "0.00");
  Click("BarDown");
  // The count is far below one already, so it is not brought up to 1; it is held at the lowest
  // 32-bit integer.
  EXPECT_EQ(Text("LoopBarsTextControl"), "-2147483648");
}

// Whatever is typed, every field ends with its typed text, a number or the no-value text.
TEST_F(LoopWindowTest, HostileTextsInEveryFieldGiveDefinedTexts) {
  // Covers words that parse as no number or infinity, values too large or too small, a hexadecimal
  // float, leading spaces, and more digits than an integer can hold.
  const char* const hostile[] = {"nan", "-nan", "inf", "-inf", "1e30",    "-1e30", "1e400", "1e-45",
                                 "0",   "-0",   "",    "abc",  "0x1p127", "-7.5",  "  12",  "9999999999999999999999"};
  auto check = [&](const char* field, const char* text, const char* action) {
    for (const char* name : kInputFields) {
      std::string shown = Text(name);
      // The field typed into may keep its text, whatever it is. Once the module has rewritten that
      // field, it must pass the same test as the others.
      if (shown == text && std::string(name) == field) continue;
      EXPECT_TRUE(IsDefinedText(shown)) << name << " shows \"" << shown << "\" after \"" << text << "\" in " << field
                                        << ", " << action;
    }
  };
  // Fills every field before the first check, because the tempo and the lengths start empty and an
  // empty text would be reported as undefined.
  Commit("LoopBpmTextControl", "120");
  for (const char* field : kInputFields) {
    for (const char* text : hostile) {
      // Nothing is reset between the texts, so each one also meets the state the previous one left
      // behind.
      Commit(field, text);
      check(field, text, "committed");
      Click("BarUp");
      check(field, text, "bar up");
      Click("BarDown");
      check(field, text, "bar down");
      ChooseRate("8 kHz");
      ChooseChannels(false);
      check(field, text, "rate and mode");
      ChooseRate("96 kHz");
      ChooseChannels(true);
      // Committed a second time after the change of rate and mode, so the text is also taken over
      // with 96 kHz stereo set.
      Commit(field, text);
      check(field, text, "committed again");
    }
  }
}

}  // namespace
