#include <QCheckBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/interface/MenuField.h"
#include "platform/interface/MenuItem.h"
#include "platform/interface/PopUpMenu.h"
#include "platform/interface/StringView.h"
#include "platform/testing/Testing.h"
#include "tests/window/WindowFixture.h"
#include "views/PanelView.h"

namespace {

void ForEachView(BView* view, const std::function<void(BView*)>& visit) {
  visit(view);
  for (int32 i = 0; i < view->CountChildren(); ++i) ForEachView(view->ChildAt(i), visit);
}

// Run at the desktop's scale and again at twice it (QT_SCALE_FACTOR=2).
class PanelFitTest : public WindowFixture {
 protected:
  // The texts the lines of the panels show at their longest.
  void ShowLongestTexts() {
    window_->PostMessage(FourCC("code"));
    RunUntilIdle();
    dynamic_cast<BMenuField*>(window_->FindView("CodeMenuField"))->Menu()->FindItem("29.97 Frame Non-Drop")->Invoke();
    Field("Hour1TextControl")->SetText("23");
    Field("Minute1TextControl")->SetText("59");
    Field("Second1TextControl")->SetText("59");
    Enter("Frame1TextControl", "29");
    Enter("A4TextControl", "1e-30");
    RunUntilIdle();
    Enter("NoteFreqTextControl", "3e38");
    dynamic_cast<BControl*>(window_->FindView("TapAverageRadio"))->Invoke();
    // Half a second apart on the test clock, as a loaded machine may not tap them evenly.
    SetTestClock(3600'000'000);
    for (int tap = 0; tap < 10; ++tap) {
      AdvanceTestClock(500'000);
      window_->PostMessage(FourCC("tap1"));
      RunUntilIdle();
    }
    UseRealClock();
    EXPECT_STREQ(Line("RealTimeString"), "24:01:26.367");
    EXPECT_EQ(std::string(Line("CentsString")).size(), std::string("+267627 cents").size()) << Line("CentsString");
    EXPECT_STREQ(Line("TapCountString"), "9 taps");
  }
  const char* Line(const char* name) const { return dynamic_cast<BStringView*>(window_->FindView(name))->Text(); }
};

// Every view of a module lies inside the window that shows the module, and every line's text
// fits its line.
TEST_F(PanelFitTest, EveryControlAndLineFitsTheWindowOfItsModule) {
  ShowLongestTexts();
  BMenu* modules = window_->KeyMenuBar()->SubmenuAt(1);
  for (int32 m = 0; m < modules->CountItems(); ++m) {
    modules->ItemAt(m)->Invoke();
    RunUntilIdle();
    PanelView* panel = nullptr;
    ForEachView(window_->FindView("MainMenuView"), [&](BView* view) {
      if (auto* shown = dynamic_cast<PanelView*>(view); shown != nullptr && !shown->IsHidden()) panel = shown;
    });
    ASSERT_NE(panel, nullptr) << modules->ItemAt(m)->Label();
    QWidget* panel_widget = WidgetOf(panel);
    const QRect shown(0, 0, int(window_->Bounds().Width()) + 1, int(window_->Bounds().Height()) + 1 - 19);
    ForEachView(panel, [&](BView* view) {
      if (view == panel) return;
      QWidget* widget = WidgetOf(view);
      const QRect area(widget->mapTo(panel_widget, QPoint(0, 0)), widget->size());
      EXPECT_TRUE(shown.contains(area)) << modules->ItemAt(m)->Label() << ": " << view->Name() << " at " << area.x()
                                        << "," << area.y() << " " << area.width() << "x" << area.height();
      if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        const int room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
        EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->text()), room) << view->Name();
      }
      // A text's advance holds the side bearings of its end glyphs: a pixel more than its ink.
      if (auto* line = dynamic_cast<BStringView*>(view)) {
        EXPECT_LE(line->StringWidth(line->Text()), line->Bounds().Width() + 2)
            << view->Name() << ": \"" << line->Text() << "\"";
      }
    });
  }
}

}  // namespace
