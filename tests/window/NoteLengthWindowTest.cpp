/*
 * Checks the panel that turns a tempo into nineteen note lengths in milliseconds, and any of these
 * lengths back into a tempo. Editing a length sets the tempo and posts a recomputation, which
 * fills the other fields but leaves the edited text as typed. Flags remember the edited fields,
 * and a recomputation clears them, so the order in which messages are handled decides which texts
 * survive.
 */
#include "calc/NumberText.h"
#include "tests/window/WindowFixture.h"

namespace {

// Seven plain lengths, six dotted and six triplet ones, in the same order as the expected texts
// below; the tests pair the two arrays by index.
const char* const kLengthFields[] = {
    "WholeTextControl",          "HalfTextControl",         "QuarterTextControl",
    "EighthTextControl",         "SixteenthTextControl",    "ThirtysecondTextControl",
    "SixtyfourthTextControl",    "DotHalfTextControl",      "DotQuarterTextControl",
    "DotEighthTextControl",      "DotSixteenthTextControl", "DotThirtysecondTextControl",
    "DotSixtyfourthTextControl", "TriHalfTextControl",      "TriQuarterTextControl",
    "TriEighthTextControl",      "TriSixteenthTextControl", "TriThirtysecondTextControl",
    "TriSixtyfourthTextControl",
};

// A whole note lasts 240000 / 120 = 2000 ms. A dotted length is 1.5 times the plain one and a
// triplet two thirds of it: the half note's 1000 gives 1500.00 and 666.67.
const char* const kLengthsAt120[] = {"2000.00", "1000.00", "500.00", "250.00", "125.00", "62.50", "31.25",
                                     "1500.00", "750.00",  "375.00", "187.50", "93.75",  "46.88", "666.67",
                                     "333.33",  "166.67",  "83.33",  "41.67",  "20.83"};

using NoteLengthWindowTest = WindowFixture;

TEST_F(NoteLengthWindowTest, StartsEmptyAndATempoFillsAllNineteenFields) {
  EXPECT_EQ(Text("BpmTextControl"), "");
  for (const char* name : kLengthFields) EXPECT_EQ(Text(name), "") << name;
  Enter("BpmTextControl", "120");
  RunUntilIdle();
  for (size_t i = 0; i < std::size(kLengthFields); ++i) EXPECT_EQ(Text(kLengthFields[i]), kLengthsAt120[i]);
  EXPECT_EQ(Text("BpmTextControl"), "120");
}

TEST_F(NoteLengthWindowTest, AReverseEditKeepsExactlyItsOwnField) {
  Enter("HalfTextControl", "1000");
  RunUntilIdle();
  EXPECT_EQ(Text("BpmTextControl"), "120.00");
  for (size_t i = 0; i < std::size(kLengthFields); ++i) {
    // Index 1 is the half note, which keeps "1000" without decimals; a rewrite would show
    // "1000.00".
    const char* expected = i == 1 ? "1000" : kLengthsAt120[i];
    EXPECT_EQ(Text(kLengthFields[i]), expected) << kLengthFields[i];
  }
}

// Steps through the queue by hand, because the state between the two recomputations is gone once
// the loop runs until idle. The later edit decides the tempo: 240000 / 1234 = 194.49.
TEST_F(NoteLengthWindowTest, TwoReverseEditsBeforeTheRecomputationKeepBoth) {
  Enter("HalfTextControl", "1000");
  Enter("WholeTextControl", "1234");
  ASSERT_TRUE(RunOneMessage());  // the half note's edit, which posts a recomputation
  ASSERT_TRUE(RunOneMessage());  // the whole note's edit, which posts another
  ASSERT_TRUE(RunOneMessage());  // the first recomputation
  EXPECT_EQ(Text("BpmTextControl"), "194.49");
  EXPECT_EQ(Text("HalfTextControl"), "1000");
  EXPECT_EQ(Text("WholeTextControl"), "1234");
  EXPECT_EQ(Text("QuarterTextControl"), "308.50");
  EXPECT_EQ(Text("DotHalfTextControl"), "925.50");
  EXPECT_EQ(Text("TriSixtyfourthTextControl"), "12.85");

  // It cleared the flags: the second recomputation rewrites every field.
  RunUntilIdle();
  // The half note now follows the tempo as well: 1234 / 2 = 617.00.
  EXPECT_EQ(Text("HalfTextControl"), "617.00");
  EXPECT_EQ(Text("WholeTextControl"), "1234.00");
}

// Only an edit of the length itself protects its text, and the recomputation after it has used
// that protection up. The next one, started from the tempo, formats the field with two decimals.
TEST_F(NoteLengthWindowTest, CommittingTheTempoAfterAReverseEditRewritesTheEditedField) {
  Enter("DotQuarterTextControl", "750");
  RunUntilIdle();
  EXPECT_EQ(Text("DotQuarterTextControl"), "750");
  Field("BpmTextControl")->Invoke();
  RunUntilIdle();
  EXPECT_EQ(Text("DotQuarterTextControl"), "750.00");
}

// Zero has no reciprocal in either direction, so the derived fields show the no-value text, while
// the field typed into keeps its "0".
TEST_F(NoteLengthWindowTest, ZeroTempoAndZeroLengthShowTheNoValueTextAndStaySane) {
  Enter("BpmTextControl", "0");
  RunUntilIdle();
  for (const char* name : kLengthFields) EXPECT_EQ(Text(name), calc::kNoValueText) << name;

  Enter("EighthTextControl", "0");
  RunUntilIdle();
  EXPECT_EQ(Text("BpmTextControl"), calc::kNoValueText);
  EXPECT_EQ(Text("EighthTextControl"), "0");
  EXPECT_EQ(Text("WholeTextControl"), calc::kNoValueText);
  // Committing a result that shows the no-value text reads it as 0 again.
  Field("WholeTextControl")->Invoke();
  RunUntilIdle();
  EXPECT_EQ(Text("BpmTextControl"), calc::kNoValueText);
}

TEST_F(NoteLengthWindowTest, EveryFieldIsARightAlignedAmberOnBlackReadout) {
  std::vector<const char*> names(std::begin(kLengthFields), std::end(kLengthFields));
  names.push_back("BpmTextControl");
  for (const char* name : names) {
    BTextControl* field = Field(name);
    alignment label, text;
    field->GetAlignment(&label, &text);
    EXPECT_EQ(text, B_ALIGN_RIGHT) << name;
    BFont font;
    rgb_color color;
    field->TextView()->GetFontAndColor(&font, &color);
    EXPECT_EQ(font, *be_plain_font) << name;
    EXPECT_EQ(color, (rgb_color{255, 202, 0, 255})) << name;
    EXPECT_EQ(field->TextView()->ViewColor(), (rgb_color{0, 0, 0, 255})) << name;
    EXPECT_EQ(field->Parent(), window_->FindView("NoteLengthDrawView")) << name;
  }
  EXPECT_EQ(Field("BpmTextControl")->Frame(), BRect(20, 65, 100, 90));
  EXPECT_EQ(Field("TriSixtyfourthTextControl")->Frame(), BRect(640, 250, 712, 280));
}

}  // namespace
