/*
 * Drives the about box through menu items, mouse clicks and messages, and checks its place, when
 * it shows and what it draws. One AboutBoxWindow exists from the start, hidden; the menu item
 * shows it, and a click either opens mail or hides it. ChooseAbout and Click run the event loop
 * before the result is read. The box is left out of OpenWindowCount, though CountWindows covers
 * it.
 */
#include <QApplication>
#include <QIcon>
#include <QtTest/QTest>

#include "platform/interface/Screen.h"
#include "tests/UrlCatcher.h"
#include "tests/views/PanelFixture.h"
#include "views/AboutBoxView.h"
#include "views/AboutBoxWindow.h"

namespace {

class AboutBoxTest : public PanelFixture {
 protected:
  AboutBoxTest() : PanelFixture(TEMPORI_SOURCE_DIR) {}
  AboutBoxWindow* About() const { return app_->AboutWindow(); }
  void ChooseAbout(MainMenuWindow* window) {
    ASSERT_NE(window->KeyMenuBar()->FindItem("About Tempori..."), nullptr);
    window->KeyMenuBar()->FindItem("About Tempori...")->Invoke();
    RunUntilIdle();
  }
  void Click(int x, int y) {
    QTest::mouseClick(WidgetOf(app_->AboutView()), Qt::LeftButton, {}, QPoint(x, y));
    RunUntilIdle();
  }
  bool Shown() const { return !About()->IsHidden() && WidgetOf(About())->isVisible(); }
  int AboutWindows() const {
    int count = 0;
    for (int32 i = 0; i < app_->CountWindows(); ++i)
      count += dynamic_cast<AboutBoxWindow*>(app_->WindowAt(i)) != nullptr;
    return count;
  }
};

// The expected corner is half the screen's pixel count less half of 298 or 300: 1024 / 2 - 149 =
// 363 and 768 / 2 - 150 = 234. Odd counts keep their half, as 799 / 2 - 149 = 250.5.
TEST(AboutBoxFrameTest, IsCentredOnTheScreen) {
  EXPECT_EQ(AboutBoxFrame(BRect(0, 0, 1023, 767)), BRect(363, 234, 661, 534));
  EXPECT_EQ(AboutBoxFrame(BRect(0, 0, 1279, 1023)), BRect(491, 362, 789, 662));
  EXPECT_EQ(AboutBoxFrame(BRect(0, 0, 798, 598)), BRect(250.5, 149.5, 548.5, 449.5));
  // Smaller than the box: it reaches beyond the screen's edges alike.
  EXPECT_EQ(AboutBoxFrame(BRect(0, 0, 199, 99)), BRect(-49, -100, 249, 200));
}

TEST_F(AboutBoxTest, IsBuiltHiddenCentredWithoutTitleTabAndIsNoCalculatorWindow) {
  ASSERT_NE(About(), nullptr);
  EXPECT_TRUE(About()->IsHidden());
  BRect frame = AboutBoxFrame(BScreen(B_MAIN_SCREEN_ID).Frame());
  EXPECT_EQ(About()->Frame(), frame);
  EXPECT_EQ(WidgetOf(About())->geometry(), QRect(int(frame.left), int(frame.top), 299, 301));
  EXPECT_TRUE(WidgetOf(About())->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_STREQ(About()->Title(), "About Box");
  EXPECT_EQ(app_->AboutView()->Frame(), BRect(0, 0, 298, 300));
  EXPECT_EQ(About()->FindView("AboutBoxView"), app_->AboutView());
  EXPECT_EQ(app_->OpenWindowCount(), 1);
  EXPECT_EQ(CalculatorWindows().size(), 1u);
}

TEST_F(AboutBoxTest, AboutFromAnyWindowShowsTheOneBoxInFrontAtTheSamePlace) {
  BRect frame = About()->Frame();
  ChooseAbout(window_);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(QApplication::activeWindow(), WidgetOf(About()));
  ChooseAbout(window_);
  EXPECT_TRUE(Shown());

  MenuItem("New Window")->Invoke();
  RunUntilIdle();
  ChooseAbout(CalculatorWindows().at(1));
  EXPECT_TRUE(Shown());
  EXPECT_EQ(QApplication::activeWindow(), WidgetOf(About()));
  EXPECT_EQ(AboutWindows(), 1);
  EXPECT_EQ(About()->Frame(), frame);
  EXPECT_EQ(app_->OpenWindowCount(), 2);
}

TEST_F(AboutBoxTest, AClickOnTheAddressOpensMailAndAnyOtherClickHidesTheBox) {
  UrlCatcher mail("mailto");
  const std::string link = std::string("mailto:") + kContactAddress;
  BRect frame = About()->Frame();
  int mails = 0;
  // The link covers x 122 to 253 and y 275 to 290, edges included; four of these points are its
  // corners. The box stays up after such a click, so the next ChooseAbout meets a box already
  // shown.
  for (auto [x, y] : {std::pair{122, 275}, {253, 290}, {200, 283}, {122, 290}, {253, 275}}) {
    ChooseAbout(window_);
    Click(x, y);
    EXPECT_TRUE(Shown()) << x << "," << y;
    ASSERT_EQ(mail.urls.size(), size_t(++mails)) << x << "," << y;
    EXPECT_EQ(mail.urls.back(), link);
  }
  // Each of the first four points lies one pixel outside a different edge of the link. Here the
  // box goes away every time and ChooseAbout has to bring it back.
  for (auto [x, y] : {std::pair{121, 280}, {200, 291}, {254, 283}, {200, 274}, {10, 10}}) {
    ChooseAbout(window_);
    Click(x, y);
    EXPECT_FALSE(Shown()) << x << "," << y;
    EXPECT_EQ(mail.urls.size(), size_t(mails)) << x << "," << y;
  }
  ChooseAbout(window_);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(About()->Frame(), frame);
}

TEST_F(AboutBoxTest, TwoClicksHandledTogetherStillLetTheNextRequestShowIt) {
  ChooseAbout(window_);
  // Both messages wait in the queue before either is handled, so the second finds the box hidden
  // already. Window hides are counted, so hiding it twice would leave one open and the next
  // request would not show the box.
  app_->PostMessage(kHideAboutBox);
  app_->PostMessage(kHideAboutBox);
  RunUntilIdle();
  EXPECT_FALSE(Shown());
  ChooseAbout(window_);
  EXPECT_TRUE(Shown());
}

// The box does not keep the program alive: with the last calculator window gone it is closed as
// well, so CountWindows falls to 0 too.
TEST_F(AboutBoxTest, ClosingTheLastCalculatorWindowEndsTheProgramWhileTheBoxIsShown) {
  ChooseAbout(window_);
  ASSERT_TRUE(Shown());
  window_->PostMessage(B_QUIT_REQUESTED);
  RunUntilIdle();
  EXPECT_EQ(app_->OpenWindowCount(), 0);
  EXPECT_TRUE(app_->IsQuitting());
  EXPECT_EQ(app_->CountWindows(), 0);
}

TEST_F(AboutBoxTest, DrawsThePictureVersionAndBlueLinkTheSameEveryTime) {
  ChooseAbout(window_);
  QImage first = Grab(About());
  Click(10, 10);
  ChooseAbout(window_);
  EXPECT_EQ(Grab(About()), first);

  // The picture unscaled at the corner, where no text covers it.
  const QImage picture = QImage("images/calc.jpg").convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(picture.size(), QSize(299, 301));
  for (auto [x, y] : {std::pair{0, 0}, {150, 150}, {298, 300}, {20, 200}})
    EXPECT_EQ(first.pixel(x, y), picture.pixel(x, y));

  // "0.79 Beta" in black, standing on its baseline.
  int ink_bottom = -1, ink_left = 299;
  // The start values -1 and 299 lie outside the scanned area, so finding no ink fails the checks.
  // No character of this text reaches below the baseline, so the lowest black row, 39, marks the
  // baseline.
  for (int y = 15; y <= 45; ++y)
    for (int x = 115; x <= 250; ++x)
      if (Black(first.pixel(x, y))) {
        ink_bottom = std::max(ink_bottom, y);
        ink_left = std::min(ink_left, x);
      }
  EXPECT_EQ(ink_bottom, 39);
  EXPECT_GE(ink_left, 120);
  EXPECT_LE(ink_left, 124);

  // The address in blue, underlined from 125 to 250.
  bool blue_text = false;
  // The rows stop at 285 to keep the underline at 287 from passing for text; the limits on blue
  // and red leave room for smoothed letter edges.
  for (int y = 274; y <= 285; ++y)
    for (int x = 125; x <= 250; ++x) blue_text |= qBlue(first.pixel(x, y)) > 200 && qRed(first.pixel(x, y)) < 100;
  EXPECT_TRUE(blue_text);
  for (int x = 125; x <= 250; ++x) ASSERT_EQ(first.pixel(x, 287), qRgb(0, 0, 255)) << x;
  EXPECT_NE(first.pixel(124, 287), qRgb(0, 0, 255));
  EXPECT_NE(first.pixel(251, 287), qRgb(0, 0, 255));
}

TEST_F(AboutBoxTest, TheApplicationCarriesItsLargeAndMiniIcon) {
  QList<QSize> sizes = QApplication::windowIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));
}

}  // namespace
