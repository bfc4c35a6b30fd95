/*
 * Checks how BView and BWindow drive the Qt widgets behind them: visibility, frames, titles,
 * closing and drawing state. Many results are read from the view and again from its widget,
 * reached through WidgetOf, because the two must agree. SetUp leaves the window hidden, so a test
 * that needs visible widgets calls Show itself. The window measures 200 by 100 pixels, from which
 * the frame numbers follow.
 */
#include "platform/interface/View.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <vector>

#include "platform/interface/Window.h"
#include "tests/platform/AppFixture.h"

namespace {

class ViewTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    window_ = new BWindow(BRect(20, 20, 219, 119), "views", B_TITLED_WINDOW, B_NOT_RESIZABLE);
  }
  BWindow* window_ = nullptr;
};

// Hide calls are counted: after two, the first Show leaves one open and the view stays hidden.
TEST_F(ViewTest, HideAndShowNest) {
  auto* view = new BView(BRect(0, 0, 9, 9), "view", B_FOLLOW_NONE, B_WILL_DRAW);
  window_->AddChild(view);
  window_->Show();
  view->Hide();
  view->Hide();
  view->Show();
  EXPECT_TRUE(view->IsHidden());
  EXPECT_FALSE(WidgetOf(view)->isVisible());
  view->Show();
  EXPECT_FALSE(view->IsHidden());
  EXPECT_TRUE(WidgetOf(view)->isVisible());
  // A Show without a Hide before it does not make later Hides count less.
  view->Show();
  // The count stays at zero on a surplus Show; if it fell to -1, this Hide would only bring it
  // back to zero and the view would stay visible.
  view->Hide();
  EXPECT_TRUE(view->IsHidden());
}

// The child is never hidden itself, so its answer has to come from the parent.
TEST_F(ViewTest, ChildOfAHiddenViewIsHidden) {
  auto* parent = new BView(BRect(0, 0, 99, 99), "parent", B_FOLLOW_NONE, B_WILL_DRAW);
  auto* child = new BView(BRect(0, 0, 9, 9), "child", B_FOLLOW_NONE, B_WILL_DRAW);
  parent->AddChild(child);
  parent->Hide();
  window_->AddChild(parent);
  EXPECT_TRUE(child->IsHidden());
  parent->Show();
  EXPECT_FALSE(child->IsHidden());
  EXPECT_EQ(window_->FindView("child"), child);
  EXPECT_EQ(window_->FindView("nobody"), nullptr);
}

TEST_F(ViewTest, FramesAreInclusiveAndFollowTheResizingMode) {
  auto* all = new BView(BRect(0, 19, 199, 99), "all", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
  auto* top_bar = new BView(BRect(0, 0, 199, 18), "bar", B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP, B_WILL_DRAW);
  auto* fixed = new BView(BRect(10, 10, 19, 19), "fixed", B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW);
  auto* corner = new BView(BRect(180, 70, 189, 79), "corner", B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM, B_WILL_DRAW);
  auto* nested = new BView(BRect(0, 0, 249, 80), "nested", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
  window_->AddChild(all);
  window_->AddChild(top_bar);
  all->AddChild(fixed);
  all->AddChild(corner);
  all->AddChild(nested);
  EXPECT_EQ(WidgetOf(all)->geometry(), QRect(0, 19, 200, 81));
  EXPECT_EQ(WidgetOf(window_)->size(), QSize(200, 100));

  // The window shrinks by 100 across and 40 down. Views tied to both sides lose that much in size,
  // as nested goes from 249 to 149, while corner, tied to right and bottom, moves from 180,70 to
  // 80,30 and keeps its size.
  window_->ResizeTo(99, 59);
  EXPECT_EQ(window_->Bounds(), BRect(0, 0, 99, 59));
  EXPECT_EQ(WidgetOf(window_)->size(), QSize(100, 60));
  EXPECT_EQ(all->Frame(), BRect(0, 19, 99, 59));
  EXPECT_EQ(top_bar->Frame(), BRect(0, 0, 99, 18));
  EXPECT_EQ(fixed->Frame(), BRect(10, 10, 19, 19));
  EXPECT_EQ(corner->Frame(), BRect(80, 30, 89, 39));
  // A child wider than its parent keeps its distance beyond the parent's right edge.
  EXPECT_EQ(nested->Frame(), BRect(0, 0, 149, 40));
  EXPECT_EQ(WidgetOf(nested)->geometry(), QRect(0, 0, 150, 41));
}

TEST_F(ViewTest, WindowsAreCreatedHiddenAndNest) {
  EXPECT_TRUE(window_->IsHidden());
  window_->Show();
  EXPECT_FALSE(window_->IsHidden());
  EXPECT_TRUE(WidgetOf(window_)->isVisible());
  EXPECT_EQ(WidgetOf(window_)->geometry(), QRect(20, 20, 200, 100));
  window_->Hide();
  window_->Hide();
  window_->Show();
  EXPECT_TRUE(window_->IsHidden());
  window_->SetTitle("Renamed");
  EXPECT_STREQ(window_->Title(), "Renamed");
  EXPECT_EQ(WidgetOf(window_)->windowTitle(), QString("Renamed"));
}

TEST_F(ViewTest, ClosingTheWindowAsksItThroughItsQueue) {
  window_->Show();
  // Closing the widget does not remove the window at once; it is still counted until the loop has
  // run.
  WidgetOf(window_)->close();
  EXPECT_EQ(app_->CountWindows(), 1);
  RunUntilIdle();
  EXPECT_EQ(app_->CountWindows(), 0);
}

}  // namespace

namespace {

// Records the state each pass starts from, then changes all of it.
class StatefulView : public BView {
 public:
  StatefulView() : BView(BRect(0, 0, 49, 49), "stateful", B_FOLLOW_NONE, B_WILL_DRAW) {}
  void AttachedToWindow() override {
    SetFont(be_fixed_font);
    SetFontSize(18);
    SetHighColor({10, 20, 30, 255});
  }
  void Draw(BRect) override {
    BFont font;
    GetFont(&font);
    // Has to be stored before the changes below, or the pass would record its own settings.
    starts.push_back({font, HighColor(), PenLocation(), PenSize()});
    SetFont(be_bold_font);
    SetFontSize(24);
    SetHighColor({255, 0, 0, 255});
    SetPenSize(2);
    MovePenTo(BPoint(5, 30));
    DrawString("moves the pen");
    StrokeLine(BPoint(0, 0), BPoint(40, 40));
  }
  struct Start {
    BFont font;
    rgb_color high;
    BPoint pen;
    float pen_size;
  };
  std::vector<Start> starts;
};

TEST_F(ViewTest, EveryDrawingPassStartsFromTheStateSetWhenAttached) {
  auto* view = new StatefulView;
  window_->AddChild(view);
  window_->Show();
  // grab paints at once, without the event loop, so two calls give two entries. The second is the
  // telling one: without a reset it would hold the bold font, red and the pen left by the first.
  WidgetOf(view)->grab();
  WidgetOf(view)->grab();
  ASSERT_EQ(view->starts.size(), 2u);
  for (const StatefulView::Start& start : view->starts) {
    EXPECT_STREQ(start.font.Family(), be_fixed_font->Family());
    EXPECT_EQ(start.font.Size(), 18);
    EXPECT_EQ(start.high, (rgb_color{10, 20, 30, 255}));
    EXPECT_EQ(start.pen, BPoint(0, 0));
    EXPECT_EQ(start.pen_size, 1);
  }
}

}  // namespace
