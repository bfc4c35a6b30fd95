#include "tests/views/PanelFixture.h"

namespace {

// Started in the source tree, where the program finds its images.
class PanelArtworkTest : public PanelFixture {
 protected:
  PanelArtworkTest() : PanelFixture(TEMPORI_SOURCE_DIR) {}
};

const ModuleRow& NoteLength() { return PanelNamed("NoteLengthDrawView"); }
const ModuleRow& Delay() { return PanelNamed("DelayDrawView"); }

TEST_F(PanelArtworkTest, EveryPanelLooksTheSameOnEveryPassAndInEveryWindow) {
  MenuItem("New Window")->Invoke();
  RunUntilIdle();
  MainMenuWindow* second = CalculatorWindows().at(1);
  for (const ModuleRow& panel : ModuleTable()) {
    QImage first = Show(panel);
    EXPECT_EQ(Grab(window_->FindView(panel.panel_name)), first) << panel.panel_name << ": a second pass";
    // Hidden by a switch to another module and shown again.
    Show(panel.code == NoteLength().code ? Delay() : NoteLength());
    EXPECT_EQ(Show(panel), first) << panel.panel_name << ": after the module switch";
    EXPECT_EQ(Show(second, panel), first) << panel.panel_name << ": in another window";
  }
}

TEST_F(PanelArtworkTest, TheTitleBoxIsWhiteOnAmberFromThePanelsOriginOutlinedInBlack) {
  for (const ModuleRow& panel : ModuleTable()) {
    SCOPED_TRACE(panel.panel_name);
    QImage image = Show(panel);
    // Above the title's letters, and right of the longest title.
    for (int y = 11; y <= 38; ++y)
      for (int x = (y <= 13 ? 6 : 293); x <= 299; ++x)
        ASSERT_EQ(image.pixel(x, y), TitlePatternAt(x, y)) << x << "," << y;
    for (int x = 5; x <= 300; ++x) {
      ASSERT_TRUE(Black(image.pixel(x, 10))) << x;
      ASSERT_TRUE(Black(image.pixel(x, 39))) << x;
    }
    for (int y = 10; y <= 39; ++y) {
      ASSERT_TRUE(Black(image.pixel(5, y))) << y;
      ASSERT_TRUE(Black(image.pixel(300, y))) << y;
    }
    for (auto [x, y] : {std::pair{150, 9}, {150, 40}, {4, 25}, {301, 15}})
      EXPECT_FALSE(Dark(image.pixel(x, y))) << x << "," << y;
  }
}

// Where the panel draws the labels beside fields it draws nothing: no text runs under a field.
TEST_F(PanelArtworkTest, NoLabelRunsUnderAField) {
  const struct {
    const ModuleRow& panel;
    QRect field;  // a field's frame
  } fields[] = {
      {PanelNamed("FreqDrawView"), QRect(QPoint(220, 180), QPoint(305, 197))},        // "Seventh"
      {PanelNamed("FreqDrawView"), QRect(QPoint(220, 130), QPoint(305, 147))},        // "Fifth"
      {PanelNamed("NoteLengthDrawView"), QRect(QPoint(140, 135), QPoint(212, 165))},  // the dotted half's dot
  };
  for (const auto& f : fields) {
    const QImage image = Show(f.panel);
    for (int y = f.field.top(); y <= f.field.bottom(); ++y)
      for (int x = f.field.left(); x < f.field.left() + 12; ++x)
        ASSERT_FALSE(Dark(image.pixel(x, y))) << f.panel.panel_name << ": " << x << "," << y;
  }
}

TEST_F(PanelArtworkTest, TheBackgroundIsTiledFromTheCornerAtFixedPoints) {
  const QImage metal = QImage("images/metalback.jpg").convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(metal.size(), QSize(262, 241));
  QImage note_length = Show(NoteLength());
  // One point in each of the six tiles, away from the artwork and the fields.
  for (auto [x, y] : {std::pair{100, 5}, {400, 10}, {600, 12}, {150, 296}, {400, 296}, {700, 296}})
    EXPECT_EQ(note_length.pixel(x, y), metal.pixel(x % 262, y % 241)) << x << "," << y;

  // The narrow modules have two tiles across; their panels reach further, 330 beyond the window.
  QImage delay = Show(Delay());
  for (auto [x, y] : {std::pair{100, 5}, {310, 12}, {150, 296}, {400, 296}})
    EXPECT_EQ(delay.pixel(x, y), metal.pixel(x % 262, y % 241)) << x << "," << y;
  for (auto [x, y] : {std::pair{600, 12}, {600, 296}, {650, 150}})
    EXPECT_EQ(delay.pixel(x, y), kPanelGrey) << x << "," << y;
}

TEST_F(PanelArtworkTest, NoteGlyphsAreDrawnTwoPixelsWideAndFrameLinesOne) {
  QImage image = Show(NoteLength());
  auto black = [&](int x, int y) { return Black(image.pixel(x, y)); };

  // Frame lines, and the gap where "Note Length in ms." stands.
  for (auto [x, y] : {std::pair{10, 200}, {400, 290}, {722, 200}, {25, 105}, {240, 105}, {400, 25}, {500, 60}})
    EXPECT_TRUE(black(x, y)) << x << "," << y;
  for (auto [x, y] : {std::pair{9, 200}, {11, 200}, {400, 289}, {400, 291}, {28, 105}, {236, 105}, {500, 106}})
    EXPECT_FALSE(black(x, y)) << x << "," << y;

  // The stem of the straight half note.
  EXPECT_TRUE(black(131, 190));
  EXPECT_TRUE(black(132, 190));
  EXPECT_FALSE(black(130, 190));
  EXPECT_FALSE(black(133, 190));

  // The four flags of the straight sixty-fourth, five apart, with gaps between them.
  for (int flag = 0; flag < 4; ++flag)
    for (int t = 0; t <= 8; ++t) EXPECT_TRUE(black(632 + t, 177 + 5 * flag + t)) << flag << ", " << t;
  EXPECT_FALSE(black(636, 183));
  EXPECT_FALSE(black(636, 184));
  // The straight thirty-second has three.
  EXPECT_TRUE(black(536, 191));
  EXPECT_FALSE(black(536, 196));

  // The dotted quarter: filled head, dot between the stem and the field, no flag.
  EXPECT_TRUE(black(226, 150));
  EXPECT_TRUE(black(236, 150));
  EXPECT_FALSE(black(234, 150));
  EXPECT_FALSE(black(238, 150));
  EXPECT_FALSE(black(239, 150));
  EXPECT_FALSE(black(236, 125));

  // The triplet half: an open head, its stem, and the figure 3 above.
  EXPECT_TRUE(black(120, 263));
  EXPECT_FALSE(black(126, 263));
  EXPECT_TRUE(black(132, 250));
  bool figure = false;
  for (int y = 219; y <= 230; ++y)
    for (int x = 128; x <= 137; ++x) figure |= black(x, y);
  EXPECT_TRUE(figure);

  // The whole note: an open head in the straight row only, without a stem.
  EXPECT_TRUE(black(20, 206));
  EXPECT_FALSE(black(26, 206));
  EXPECT_FALSE(black(32, 190));
  for (int y : {120, 140, 160, 230, 250, 270})
    for (int x = 15; x < 40; ++x) EXPECT_FALSE(Dark(image.pixel(x, y))) << x << "," << y;
}

TEST_F(PanelArtworkTest, EachPanelClassReadsTheBackgroundOnce) { ExpectEachClassReadsItsImageOnce(); }

}  // namespace
