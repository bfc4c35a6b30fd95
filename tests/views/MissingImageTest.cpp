/*
 * Runs the panels and the about box without their image files and checks that they remain
 * complete: a plain grey background, with title, borders and labels drawn as usual. The fixture
 * starts in an empty directory and skips its tests if an image turns up all the same. Labels are
 * judged by drawing the same text in a separate window and comparing pixels, so the expected
 * glyphs come from the same fonts as the panel's.
 */
#include <functional>
#include <memory>

#include "platform/interface/Bitmap.h"
#include "platform/interface/Font.h"
#include "platform/interface/View.h"
#include "platform/interface/Window.h"
#include "platform/translation/TranslationUtils.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/views/PanelFixture.h"

namespace fs = std::filesystem;

namespace {

// The directory is made on the first call and shared by the tests after it, so it has to stay
// empty: a file written there would be seen by later ones.
fs::path EmptyDirectory() {
  static TempDir directory;  // removed when the tests end
  return directory.Path();
}

// Started where no image can be found: the working directory is empty, and nothing is beside
// the test program.
class MissingImageTest : public PanelFixture {
 protected:
  // The base class receives the directory through its constructor, so it is known before SetUp
  // runs.
  MissingImageTest() : PanelFixture(EmptyDirectory()) {}
  void SetUp() override {
    PanelFixture::SetUp();
    // Only whether a bitmap comes back matters; the unique_ptr frees it at once. With an image
    // present the grey expected below would be wrong, so the tests are skipped instead of failing.
    if (std::unique_ptr<BBitmap>(BTranslationUtils::GetBitmap("images/metalback.jpg")))
      GTEST_SKIP() << "an installed copy of the images is found";
  }
};

TEST_F(MissingImageTest, EveryPanelIsLightGreyBehindItsFullArtwork) {
  for (const ModuleRow& panel : ModuleTable()) {
    SCOPED_TRACE(panel.panel_name);
    QImage image = Show(panel);
    for (auto [x, y] : {std::pair{2, 2}, {150, 5}, {310, 5}, {3, 236}, {310, 236}, {200, 150}})
      EXPECT_EQ(image.pixel(x, y), kPanelGrey) << x << "," << y;
    EXPECT_EQ(image.pixel(6, 11), TitlePatternAt(6, 11));
    EXPECT_EQ(image.pixel(9, 11), TitlePatternAt(9, 11));
    EXPECT_TRUE(Black(image.pixel(5, 10)));
    EXPECT_TRUE(Black(image.pixel(10, 100)));  // the left border line
  }
}

// Draws one text on the panels' grey, to compare a panel's label with.
class LabelView : public BView {
 public:
  // A BRect includes its right and bottom edges, so this view is 733 by 302 pixels.
  LabelView() : BView(BRect(0, 0, 732, 301), "label", B_FOLLOW_NONE, B_WILL_DRAW) {}
  // Has to equal kPanelGrey, because the label test takes each pixel of another colour for ink.
  void AttachedToWindow() override { SetViewColor({220, 220, 220, 255}); }
  void Draw(BRect) override { draw(this); }
  // Does nothing at first, so the window can be shown before a label is chosen; the test replaces
  // it for each label.
  std::function<void(BView*)> draw = [](BView*) {};
};

// One text with the place and font that the panel should use for it. The pen is the left end of
// the baseline, in the panel's coordinates, and panel must match a panel_name in ModuleTable().
struct Label {
  const char* panel;
  const char* text;
  BPoint pen;
  const BFont* font;
  float size;
};

// A few labels of each panel: the first in the default font, the smaller ones, the title.
const Label kLabels[] = {
    {"NoteLengthDrawView", "Tempo", {20, 60}, be_fixed_font, 18},
    {"NoteLengthDrawView", "Note Length in ms.", {35, 110}, be_fixed_font, 18},
    {"NoteLengthDrawView", "Round w/ Last Value", {330, 87}, be_fixed_font, 14},
    {"NoteLengthDrawView", "3", {128, 230}, be_fixed_font, 14},
    {"NoteLengthDrawView", "3", {628, 230}, be_fixed_font, 14},
    {"NoteLengthDrawView", "Note Length Calc", {10, 33}, be_bold_font, 24},
    {"DelayDrawView", "Delay  =", {20, 250}, be_fixed_font, 18},
    {"DelayDrawView", "Delay Calc", {10, 33}, be_bold_font, 24},
    {"StretchDrawView", "Original Tempo", {20, 70}, be_fixed_font, 18},
    {"StretchDrawView", "%", {200, 250}, be_fixed_font, 18},
    {"StretchDrawView", "Time Stretch Calc", {10, 33}, be_bold_font, 24},
    {"LoopDrawView", "Seconds", {205, 265}, be_fixed_font, 18},
    {"LoopDrawView", "Sample Rate", {20, 81}, be_fixed_font, 14},
    {"LoopDrawView", "Loop/Sample Calc", {10, 33}, be_bold_font, 24},
    {"CodeDrawView", "Time Code Format", {20, 60}, be_fixed_font, 18},
    {"CodeDrawView", "Subtract", {240, 87}, be_fixed_font, 14},
    {"CodeDrawView", ":", {225, 251}, be_bold_font, 18},
    {"CodeDrawView", "Time Code Calc", {10, 33}, be_bold_font, 24},
    {"PatchDrawView", "Octal", {20, 170}, be_fixed_font, 18},
    {"PatchDrawView", "1 based, 1-128", {180, 100}, be_fixed_font, 14},
    {"PatchDrawView", "Patch Change Calc", {10, 33}, be_bold_font, 24},
    {"FreqDrawView", "Overtones", {30, 120}, be_fixed_font, 18},
    {"FreqDrawView", "Seventh", {165, 195}, be_fixed_font, 12},  // smaller, to end short of its field
    {"FreqDrawView", "Note Frequency Calc", {10, 33}, be_bold_font, 24},
};

TEST_F(MissingImageTest, LabelsKeepTheirFontSizeAndPlaceOnLaterPasses) {
  auto* reference_window = new BWindow(BRect(0, 0, 732, 301), "labels", B_TITLED_WINDOW, 0);
  auto* reference = new LabelView;
  reference_window->AddChild(reference);
  reference_window->Show();

  // Showing each panel once beforehand makes every image compared below a later pass, where a font
  // or size left over from earlier drawing would show.
  for (const ModuleRow& panel : ModuleTable()) Show(panel);  // the first passes
  for (const Label& label : kLabels) {
    SCOPED_TRACE(std::string(label.panel) + ": " + label.text);
    const ModuleRow* panel = nullptr;
    for (const ModuleRow& candidate : ModuleTable())
      if (std::string(candidate.panel_name) == label.panel) panel = &candidate;
    // Catches a name in kLabels that no module has, before the pointer is used.
    ASSERT_NE(panel, nullptr);
    QImage image = Show(*panel);

    reference->draw = [&](BView* view) {
      view->SetFont(label.font, B_FONT_ALL);
      view->SetFontSize(label.size);
      view->MovePenTo(label.pen);
      view->DrawString(label.text);
    };
    QImage expected = Grab(reference);
    // Grows into the smallest rectangle around the expected text. Only this part of the panel is
    // compared, so other artwork inside it would count as a mismatch.
    QRect ink;
    for (int y = 0; y < expected.height(); ++y)
      for (int x = 0; x < expected.width(); ++x)
        if (expected.pixel(x, y) != kPanelGrey) ink |= QRect(x, y, 1, 1);
    // Without ink the loops below would compare nothing and the label would pass.
    ASSERT_FALSE(ink.isEmpty());
    // The titles in kLabels are the entries with this pen position.
    const bool title = label.pen == BPoint(10, 33);
    int mismatches = 0;
    QPoint first_mismatch;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
      for (int x = ink.left(); x <= ink.right(); ++x) {
        QRgb want = expected.pixel(x, y);
        QRgb got = image.pixel(x, y);
        bool same = got == want;
        if (title) {
          // Over the title box's pattern only the solid ink and the clear background compare;
          // the outline is no part of the title.
          bool inside_box = y > 10 && y < 39;
          // Rows outside 11 to 38 are ignored. Inside, solid black must be black in the panel, and
          // clear background must not be dark; blended edge pixels match anything, since they
          // depend on the colour behind them.
          same = !inside_box || (Black(want) ? Black(got) : want != kPanelGrey || !Dark(got));
        }
        // The count rises only on a mismatch, and its old value is zero just once, which keeps the
        // first point for the message.
        if (!same && mismatches++ == 0) first_mismatch = QPoint(x, y);
      }
    }
    EXPECT_EQ(mismatches, 0) << "first at " << first_mismatch.x() << "," << first_mismatch.y();
  }
}

TEST_F(MissingImageTest, EachPanelClassTriesItsImageOnce) { ExpectEachClassReadsItsImageOnce(); }

TEST_F(MissingImageTest, TheAboutBoxShowsItsTextsOnWhite) {
  app_->PostMessage(B_ABOUT_REQUESTED);
  // The request is only queued by PostMessage, so it must be handled before the about window can
  // be grabbed.
  RunUntilIdle();
  QImage image = Grab(app_->AboutWindow());
  for (auto [x, y] : {std::pair{5, 5}, {150, 150}, {298, 300}}) EXPECT_EQ(image.pixel(x, y), qRgb(255, 255, 255));
  // One black pixel anywhere in this area is enough, so the check does not depend on the exact
  // shape or place of the letters.
  bool version = false;
  for (int y = 20; y <= 40; ++y)
    for (int x = 120; x <= 240; ++x) version |= Black(image.pixel(x, y));
  EXPECT_TRUE(version);
  EXPECT_EQ(image.pixel(200, 287), qRgb(0, 0, 255));
}

}  // namespace
