/*
 * Checks which pixels drawing calls touch by painting into a real widget and reading the image
 * back. A test hands a closure to Render, which stores it in the canvas and grabs the widget;
 * painting reaches Draw, which runs the closure on the view. Pixel (x, y) of the image is point
 * (x, y) of the view. A test may call Render repeatedly, each call replacing the closure before
 * it.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/interface/View.h"
#include "platform/interface/Window.h"
#include "tests/platform/AppFixture.h"

namespace {

constexpr rgb_color kRed = {255, 0, 0, 255};
constexpr rgb_color kBlue = {0, 0, 255, 255};

// Draws whatever the test gives it, in black on white.
class CanvasView : public BView {
 public:
  explicit CanvasView(BRect frame) : BView(frame, "canvas", B_FOLLOW_NONE, B_WILL_DRAW) {}
  void Draw(BRect) override { draw(this); }
  std::function<void(BView*)> draw = [](BView*) {};
};

class DrawingTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    window_ = new BWindow(BRect(0, 0, 59, 39), "canvas", B_TITLED_WINDOW, B_NOT_RESIZABLE);
    // Away from the window's corner, so that anything aligned to the window would show.
    canvas_ = new CanvasView(BRect(7, 5, 46, 34));
    window_->AddChild(canvas_);
    window_->Show();
  }
  QImage Render(std::function<void(BView*)> draw) {
    // The closure has to be in place before the grab, which paints within the call.
    canvas_->draw = std::move(draw);
    return WidgetOf(canvas_)->grab().toImage();
  }
  static bool Black(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }
  static bool White(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); }
  // Every painted pixel lies in `inside`, the shape is symmetric about the centre of `inside`
  // and touches each of its sides.
  static void ExpectSymmetricIn(const QImage& image, QRect inside) {
    // Touching the left and top is enough: mirrored pixels are demanded too, so the right and
    // bottom are then touched as well. An image without black leaves both false and fails.
    bool touches_left = false, touches_top = false;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (!Black(image, x, y)) continue;
        ASSERT_TRUE(inside.contains(x, y)) << x << "," << y;
        // With `inside` from 2 to 14, the mirror of x = 2 is 2 + 14 - 2 = 14.
        EXPECT_TRUE(Black(image, inside.left() + inside.right() - x, y)) << x << "," << y;
        EXPECT_TRUE(Black(image, x, inside.top() + inside.bottom() - y)) << x << "," << y;
        touches_left |= x == inside.left();
        touches_top |= y == inside.top();
      }
    }
    EXPECT_TRUE(touches_left);
    EXPECT_TRUE(touches_top);
  }
  BWindow* window_ = nullptr;
  CanvasView* canvas_ = nullptr;
};

TEST_F(DrawingTest, LinesAndRectanglesCoverTheirEndPointsAndCornersOnly) {
  QImage image = Render([](BView* view) {
    view->StrokeLine(BPoint(2, 3), BPoint(8, 3));
    view->StrokeLine(BPoint(2, 12), BPoint(2, 6));
    view->StrokeRect(BRect(12, 2, 20, 8));
    view->FillRect(BRect(24, 2, 26, 4));
  });
  for (int x = 2; x <= 8; ++x) EXPECT_TRUE(Black(image, x, 3)) << x;
  for (int y = 6; y <= 12; ++y) EXPECT_TRUE(Black(image, 2, y)) << y;
  for (auto [x, y] : {std::pair{1, 3}, {9, 3}, {5, 2}, {5, 4}, {2, 5}, {2, 13}, {1, 9}, {3, 9}})
    EXPECT_TRUE(White(image, x, y)) << x << "," << y;

  for (auto [x, y] : {std::pair{12, 2}, {20, 2}, {12, 8}, {20, 8}, {16, 2}, {12, 5}, {20, 5}, {16, 8}})
    EXPECT_TRUE(Black(image, x, y)) << x << "," << y;
  for (auto [x, y] : {std::pair{13, 3}, {19, 7}, {11, 5}, {21, 5}, {16, 1}, {16, 9}})
    EXPECT_TRUE(White(image, x, y)) << x << "," << y;

  EXPECT_TRUE(Black(image, 24, 2));
  EXPECT_TRUE(Black(image, 26, 4));
  EXPECT_TRUE(White(image, 27, 4));
  EXPECT_TRUE(White(image, 26, 5));
}

TEST_F(DrawingTest, EllipsesAreSymmetricAndStayInsideTheirRectangle) {
  const BRect head(2, 3, 14, 10);
  // BRect names its last pixels, QRect its size: 2 to 14 is 13 columns, 3 to 10 is 8 rows.
  const QRect inside(2, 3, 13, 8);
  QImage filled = Render([&](BView* view) { view->FillEllipse(head); });
  ExpectSymmetricIn(filled, inside);
  EXPECT_TRUE(Black(filled, 8, 6));

  for (float pen : {1.0f, 2.0f}) {
    SCOPED_TRACE(pen);
    QImage outline = Render([&](BView* view) {
      view->SetPenSize(pen);
      view->StrokeEllipse(head);
    });
    ExpectSymmetricIn(outline, inside);
    EXPECT_TRUE(White(outline, 8, 6));
    // As thick as the pen where the outline is upright.
    EXPECT_TRUE(Black(outline, 2 + int(pen) - 1, 6));
    // With pen 2, column 3 is black and column 4 white: the stroke grows inwards from the
    // rectangle's side.
    EXPECT_TRUE(White(outline, 2 + int(pen), 6));
  }
}

TEST_F(DrawingTest, PatternsAreAlignedToTheViewsOrigin) {
  const pattern stripes = {{0xf0, 0x66, 0xfc, 0x99, 0x3f, 0x66, 0x0f, 0x99}};
  QImage image = Render([&](BView* view) {
    view->SetHighColor(kRed);
    view->SetLowColor(kBlue);
    view->FillRect(BRect(3, 5, 30, 25), stripes);
  });
  for (int y = 5; y <= 25; ++y) {
    for (int x = 3; x <= 30; ++x) {
      // The row picks the byte, the column a bit from the highest down. At (9, 5) the byte is 0x66
      // and the bit 0x40, which is set: red. At (3, 5) the bit is 0x10, not set: blue. Counting
      // from the rectangle's corner would shift the pattern.
      bool high = stripes.data[y % 8] & (0x80 >> (x % 8));
      ASSERT_EQ(image.pixel(x, y), high ? qRgb(255, 0, 0) : qRgb(0, 0, 255)) << x << "," << y;
    }
  }
  EXPECT_TRUE(White(image, 31, 10));
  EXPECT_TRUE(White(image, 10, 26));
}

}  // namespace
