/*
 * Draws recorded pictures through real widgets and compares single pixels, first in a plain view
 * and then in a picture button. RecordBox makes the pictures, a view or button plays them, and
 * grabbing its widget renders the result at once. The window collects the codes of the messages it
 * handles, which is how the button test counts clicks. Sent messages are looked at only after
 * RunUntilIdle has let the application handle them.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <vector>

#include "platform/app/Message.h"
#include "platform/interface/Picture.h"
#include "platform/interface/PictureButton.h"
#include "platform/interface/Window.h"
#include "tests/platform/AppFixture.h"

namespace {

constexpr rgb_color kBlack = {0, 0, 0, 255};
constexpr rgb_color kFill = {235, 235, 235, 255};
constexpr rgb_color kOutline = {148, 148, 148, 255};

// Shares its name with the Qt namespace. Qt::LeftButton still compiles, because a name before ::
// is looked up among namespaces, types and templates only.
QColor Qt(rgb_color color) { return QColor(color.red, color.green, color.blue); }

// A filled and outlined 21 x 10 box with a line across at y = 6.
void RecordBox(BView* view, BPicture* picture, rgb_color fill, rgb_color outline) {
  view->BeginPicture(picture);
  view->SetHighColor(fill);
  // The fill comes first, so the outline drawn afterwards owns the edge pixels.
  view->FillRect(BRect(0, 0, 20, 9));
  view->SetHighColor(outline);
  view->StrokeRect(BRect(0, 0, 20, 9));
  view->StrokeLine(BPoint(3, 6), BPoint(17, 6));
  EXPECT_EQ(view->EndPicture(), picture);
}

class PictureView : public BView {
 public:
  PictureView() : BView(BRect(0, 0, 59, 39), "picture view", B_FOLLOW_NONE, B_WILL_DRAW) {}
  // With this offset the box covers x 30 to 50 and y 20 to 29.
  void Draw(BRect) override { DrawPicture(picture, BPoint(30, 20)); }
  // Borrowed, so the picture has to outlive every draw that uses it.
  const BPicture* picture = nullptr;
};

class Window : public BWindow {
 public:
  Window() : BWindow(BRect(0, 0, 99, 59), "pictures", B_TITLED_WINDOW, 0) {}
  void MessageReceived(BMessage* message) override { received.push_back(message->what); }
  std::vector<uint32> received;
};

class PictureTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    window_ = new Window;
    window_->Show();
  }
  Window* window_ = nullptr;
};

TEST_F(PictureTest, RecordedCallsPlayBackAtAnOffsetAndTheRecordingLeavesTheStateAsItWas) {
  auto* recorder = new BView(BRect(0, 0, 9, 9), "recorder", B_FOLLOW_NONE, B_WILL_DRAW);
  window_->AddChild(recorder);
  auto* player = new PictureView;
  window_->AddChild(player);
  BPicture picture;
  RecordBox(recorder, &picture, kFill, kOutline);
  EXPECT_EQ(recorder->HighColor(), kBlack);
  player->picture = &picture;

  QImage image = WidgetOf(player)->grab().toImage();
  // Each point is a picture point plus (30, 20): (50, 29) is the far corner (20, 9), (40, 26) lies
  // on the line at y = 6, and (40, 23) is plain fill above it.
  EXPECT_EQ(image.pixelColor(30, 20), Qt(kOutline));
  EXPECT_EQ(image.pixelColor(50, 29), Qt(kOutline));
  EXPECT_EQ(image.pixelColor(31, 21), Qt(kFill));
  EXPECT_EQ(image.pixelColor(40, 26), Qt(kOutline));
  EXPECT_EQ(image.pixelColor(40, 23), Qt(kFill));
  EXPECT_EQ(image.pixelColor(29, 19), QColor(255, 255, 255));  // the view's own colour
  EXPECT_EQ(image.pixelColor(51, 30), QColor(255, 255, 255));

  // A copy keeps what was recorded when the original is recorded again.
  BPicture copy(picture);
  RecordBox(recorder, &picture, kBlack, kBlack);
  player->picture = &copy;
  EXPECT_EQ(WidgetOf(player)->grab().toImage().pixelColor(31, 21), Qt(kFill));
  player->picture = &picture;
  EXPECT_EQ(WidgetOf(player)->grab().toImage().pixelColor(31, 21), Qt(kBlack));
}

TEST_F(PictureTest, PictureButtonShowsTheOnPictureWhileHeldAndSendsOnAReleaseOverIt) {
  auto* panel = new BView(BRect(0, 0, 99, 59), "panel", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
  window_->AddChild(panel);
  BPicture off, on;
  RecordBox(panel, &off, kFill, kBlack);
  RecordBox(panel, &on, {200, 200, 200, 255}, kOutline);
  auto* button = new BPictureButton(BRect(10, 10, 30, 19), "button", &off, &on, new BMessage(FourCC("lbup")));
  panel->AddChild(button);
  QWidget* widget = WidgetOf(button);
  // Both edges of a BRect count, so 10 to 30 is 21 pixels wide and 10 to 19 is 10 high.
  ASSERT_EQ(widget->size(), QSize(21, 10));
  // Grabs again on every call, so each check sees the button's present state.
  auto pixel = [&](int x, int y) { return widget->grab().toImage().pixelColor(x, y); };
  EXPECT_EQ(pixel(1, 1), Qt(kFill));
  EXPECT_EQ(pixel(0, 0), Qt(kBlack));

  QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(button->Value(), B_CONTROL_ON);
  EXPECT_EQ(pixel(1, 1), QColor(200, 200, 200));
  EXPECT_EQ(pixel(0, 0), Qt(kOutline));
  QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(button->Value(), B_CONTROL_OFF);
  EXPECT_EQ(pixel(1, 1), Qt(kFill));
  QTest::mouseClick(widget, Qt::LeftButton);
  RunUntilIdle();
  // One message comes from the press and release above, the other from the click.
  EXPECT_EQ(window_->received, (std::vector<uint32>{FourCC("lbup"), FourCC("lbup")}));

  // Let go away from the button: no click.
  QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(5, 5));
  // The button is 21 pixels wide, so x = 40 is well outside it.
  QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(40, 5));
  RunUntilIdle();
  EXPECT_EQ(button->Value(), B_CONTROL_OFF);
  EXPECT_EQ(window_->received.size(), 2u);
}

}  // namespace
