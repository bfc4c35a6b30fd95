/*
 * Runs one set of window tests against two calculator panels, each described by a table holding
 * its menu item, field names, frames, initial texts and worked examples. The fixture opens the
 * panel through its menu item, and the tests then commit text into the input fields and read the
 * result field back as text. Because the expected strings live in the tables, the test bodies
 * contain no arithmetic and work for either panel. Events are drained with RunUntilIdle after
 * input and before the fields are read.
 */
#include <QLineEdit>
#include <QTest>
#include <vector>

#include "calc/NumberText.h"
#include "tests/window/WindowFixture.h"

namespace {

// Delay Calc and Time Stretch Calc: two input fields and a result field.
struct FieldFacts {
  const char* name;
  BRect frame;
  const char* initial;
};

// The inputs are std::string so that a row can hold the ten-thousand-digit text as well as short
// literals.
struct InputCase {
  std::string first, second;
  const char* result;
};

struct TwoInputModule {
  const char* menu_item;
  const char* panel;
  FieldFacts first, second, result;
  const char* result_for_first_60;  // the second input keeping its initial text
  std::vector<InputCase> examples;
};

// Must stay above the two tables: objects in one source file are initialised in order of
// definition, and both tables copy this string. Its value is far beyond the range of a double.
const std::string kTenThousandDigits(10000, '9');

// The expected results follow 240000 / (first * second): 120 and 4.0 give 500.00, and 90 and 6
// give 240000 / 540 = 444.44. A zero in either input expects the no-value text, while an infinite
// or overflowing input expects 0.00.
const TwoInputModule kDelay = {"Delay Calc",
                               "DelayDrawView",
                               {"DelayBpmTextControl", {20, 75, 100, 100}, "120.00"},
                               {"DelayFreqTextControl", {20, 145, 100, 170}, "4.0"},
                               {"DelayTextControl", {130, 235, 190, 270}, "500.00"},
                               "1000.00",
                               {{"120", "8", "250.00"},
                                {"100", "4", "600.00"},
                                {"120", "3", "666.67"},
                                {"90", "6", "444.44"},
                                {"120", "5.333", "375.02"},
                                {"0", "4", calc::kNoValueText},
                                {"120", "0", calc::kNoValueText},
                                {"", "", calc::kNoValueText},
                                {"inf", "4", "0.00"},
                                {"120", kTenThousandDigits, "0.00"}}};

// The expected results follow first / second * 100, so 100 over 120 gives 83.33, and 60 over the
// initial 120.0 gives 50.00. Only a zero second input expects the no-value text; a zero first
// input is a valid 0.00. An overflowing first input has no value here, unlike the overflowing
// divisor in the delay table.
const TwoInputModule kStretch = {"Time Stretch Calc",
                                 "StretchDrawView",
                                 {"StretchOrigTextControl", {20, 75, 100, 100}, "120.00"},
                                 {"StretchTargTextControl", {20, 145, 100, 170}, "120.0"},
                                 {"StretchTextControl", {130, 235, 190, 270}, "100.00"},
                                 "50.00",
                                 {{"120", "100", "120.00"},
                                  {"100", "120", "83.33"},
                                  {"90", "120", "75.00"},
                                  {"0", "120", "0.00"},
                                  {"120", "0", calc::kNoValueText},
                                  {"", "", calc::kNoValueText},
                                  {"nan", "120", calc::kNoValueText},
                                  {kTenThousandDigits, "120", calc::kNoValueText}}};

class TwoInputWindowTest : public WindowFixture, public testing::WithParamInterface<TwoInputModule> {
 protected:
  // The base setup has to come first, since the menu lookup relies on what it prepares.
  void SetUp() override {
    WindowFixture::SetUp();
    MenuItem(GetParam().menu_item)->Invoke();
    RunUntilIdle();
  }
  // Commits both inputs, the first then the second, and returns the result.
  std::string Compute(const std::string& first, const std::string& second) {
    // Both fields are rewritten on each call, so a result does not depend on the texts left by an
    // earlier call. Committing the first may compute with the old second text, but the result is
    // read only after the second is committed.
    Enter(GetParam().first.name, first.c_str());
    Enter(GetParam().second.name, second.c_str());
    RunUntilIdle();
    return Text(GetParam().result.name);
  }
};

TEST_P(TwoInputWindowTest, ReadoutsAtTheirFramesWithConsistentInitialTexts) {
  const TwoInputModule& module = GetParam();
  EXPECT_FALSE(window_->FindView(module.panel)->IsHidden());
  for (const FieldFacts& field_info : {module.first, module.second, module.result}) {
    BTextControl* field = Field(field_info.name);
    EXPECT_EQ(field->Parent(), window_->FindView(module.panel)) << field_info.name;
    EXPECT_EQ(field->Frame(), field_info.frame) << field_info.name;
    EXPECT_EQ(Text(field_info.name), field_info.initial);
    alignment label, text;
    field->GetAlignment(&label, &text);
    EXPECT_EQ(text, B_ALIGN_RIGHT) << field_info.name;
    BFont font;
    rgb_color color;
    field->TextView()->GetFontAndColor(&font, &color);
    EXPECT_EQ(color, (rgb_color{255, 202, 0, 255})) << field_info.name;
    EXPECT_EQ(field->TextView()->ViewColor(), (rgb_color{0, 0, 0, 255})) << field_info.name;
  }
  // Committing either input unchanged computes from the current text of the other.
  for (const FieldFacts& input : {module.first, module.second}) {
    // Clearing the result first proves that the commit recomputed it; otherwise the initial text
    // would still be there and the check would pass without any computation.
    Field(module.result.name)->SetText("");
    Field(input.name)->Invoke();
    RunUntilIdle();
    EXPECT_EQ(Text(module.result.name), module.result.initial) << input.name;
  }
}

TEST_P(TwoInputWindowTest, ExamplesThroughTheWindow) {
  // Rows share one window. Long inputs are cut to 12 characters in failure messages.
  for (const InputCase& c : GetParam().examples)
    EXPECT_EQ(Compute(c.first, c.second), c.result) << c.first.substr(0, 12) << " / " << c.second.substr(0, 12);
}

TEST_P(TwoInputWindowTest, TypingANumberAndPressingEnterComputes) {
  // This drives the underlying Qt widget with key events instead of the fixture's Enter. The cast
  // is unchecked, so the field's widget must really be a QLineEdit.
  auto* edit = static_cast<QLineEdit*>(WidgetOf(Field(GetParam().first.name)));
  // Selecting everything makes the typed digits replace the initial text instead of being added to
  // it.
  edit->selectAll();
  QTest::keyClicks(edit, "60");
  QTest::keyClick(edit, Qt::Key_Return);
  RunUntilIdle();
  // The input keeps the text as typed; it is not reformatted to 60.00.
  EXPECT_EQ(Text(GetParam().first.name), "60");
  EXPECT_EQ(Text(GetParam().result.name), GetParam().result_for_first_60);
}

TEST_P(TwoInputWindowTest, CommittingTheResultChangesNothing) {
  const TwoInputModule& module = GetParam();
  // The result field is expected to keep whatever was typed, even empty or non-numeric text, and
  // the inputs must hold their initial texts throughout.
  for (const char* typed : {"700", "50", "", "nan", "1e400", "-0"}) {
    Enter(module.result.name, typed);
    RunUntilIdle();
    EXPECT_EQ(Text(module.result.name), typed);
    EXPECT_EQ(Text(module.first.name), module.first.initial);
    EXPECT_EQ(Text(module.second.name), module.second.initial);
  }
}

TEST_P(TwoInputWindowTest, HostileInputsGiveANumberOrTheNoValueText) {
  for (const std::string& hostile : {std::string(), std::string("nan"), std::string("inf"), std::string("1e400"),
                                     std::string("-0"), std::string("-1e-45"), kTenThousandDigits}) {
    // Each text is tried as the first input, as the second, and as both. The three results are
    // computed before the loop body checks them.
    for (const std::string& result : {Compute(hostile, "4"), Compute("120", hostile), Compute(hostile, hostile)}) {
      // Only digits, minus and point are accepted, so an empty result, "inf", "nan" or exponent
      // notation such as "1e+30" fails unless it equals the no-value text.
      bool number = !result.empty() && result.find_first_not_of("-0123456789.") == std::string::npos;
      EXPECT_TRUE(result == calc::kNoValueText || number) << hostile.substr(0, 12) << " gave " << result;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modules, TwoInputWindowTest, testing::Values(kDelay, kStretch),
                         [](const testing::TestParamInfo<TwoInputModule>& case_info) {
                           // Test names may hold only letters, digits and underscores and must be
                           // unique, which the panel names satisfy and the menu items, with their
                           // spaces, do not.
                           return std::string(case_info.param.panel);
                         });

}  // namespace
