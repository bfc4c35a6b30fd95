#include "window/ModuleTable.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QWidget>
#include <string>

#include "platform/interface/Font.h"
#include "platform/interface/Menu.h"
#include "tests/window/WindowFixture.h"
#include "views/PanelView.h"

namespace {

using ModuleTableTest = WindowFixture;

// Where a panel's text leaves ink: its tight box at its pen, in the panel's fixed font.
QRectF InkOf(const PanelText& text, float size) {
  QFont font(be_fixed_font->Family());
  font.setPixelSize(int(size));
  const QFontMetricsF metrics(font);
  QRectF ink = metrics.tightBoundingRect(QString::fromUtf8(text.text));
  // A text wider than its room is drawn smaller, inside the room.
  if (text.room > 0 && ink.width() > text.room) ink.setWidth(text.room);
  return ink.translated(text.pen.x, text.pen.y);
}

// Each row of the table is a "Modules" item in its place, with its code and shortcut, and shows
// its module as the row says: the title, the window's size, its panel alone, and the focus in
// its first input.
TEST_F(ModuleTableTest, EachRowIsAMenuItemThatShowsItsModule) {
  BMenu* modules = window_->KeyMenuBar()->SubmenuAt(1);
  ASSERT_EQ(size_t(modules->CountItems()), ModuleTable().size());
  for (size_t m = 0; m < ModuleTable().size(); ++m) {
    const ModuleRow& row = ModuleTable()[m];
    BMenuItem* item = modules->ItemAt(int32(m));
    EXPECT_STREQ(item->Label(), row.label);
    EXPECT_EQ(item->Command(), row.code) << row.label;
    EXPECT_EQ(item->Shortcut(), row.shortcut) << row.label;
    item->Invoke();
    RunUntilIdle();
    EXPECT_STREQ(window_->Title(), row.title);
    EXPECT_EQ(window_->Bounds(), BRect(0, 0, row.width, row.height)) << row.label;
    for (const ModuleRow& other : ModuleTable())
      EXPECT_EQ(window_->FindView(other.panel_name)->IsHidden(), &other != &row) << row.label << ": " << other.label;
    BView* first = window_->FindView(row.first_input);
    ASSERT_NE(first, nullptr) << row.label;
    QWidget* focused = WidgetOf(window_)->focusWidget();
    EXPECT_TRUE(focused == WidgetOf(first) || WidgetOf(first)->isAncestorOf(focused)) << row.label;
    EXPECT_EQ(first->Parent(), window_->FindView(row.panel_name)) << row.label;
  }
}

// The panels' labels and captions are drawn in views/, the controls they name are placed by the
// modules: no text lies under a control, where it would be hidden.
TEST_F(ModuleTableTest, NoLabelOfAPanelLiesUnderItsControls) {
  for (const ModuleRow& row : ModuleTable()) {
    window_->PostMessage(row.code);
    RunUntilIdle();
    auto* panel = dynamic_cast<PanelView*>(window_->FindView(row.panel_name));
    ASSERT_NE(panel, nullptr) << row.label;
    ASSERT_GT(panel->CountChildren(), 0) << row.label;
    const auto check = [&](std::span<const PanelText> texts, float size) {
      for (const PanelText& text : texts) {
        const QRectF ink = InkOf(text, size);
        for (int32 i = 0; i < panel->CountChildren(); ++i) {
          const BRect frame = panel->ChildAt(i)->Frame();
          const QRectF control(frame.left, frame.top, frame.Width(), frame.Height());
          EXPECT_FALSE(ink.intersects(control))
              << row.label << ": \"" << text.text << "\" under " << panel->ChildAt(i)->Name();
        }
      }
    };
    check(panel->Labels(), PanelView::kLabelSize);
    check(panel->Captions(), PanelView::kCaptionSize);
  }
}

}  // namespace
