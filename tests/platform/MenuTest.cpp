/*
 * Builds a window whose menu bar has one menu with two items and a separator, then checks how
 * choosing an item changes the marks and what reaches the window. Items are chosen with Invoke or
 * by triggering the Qt action behind them. The message waits in the queue until RunUntilIdle
 * delivers it to MenuWindow, so marks can be checked at once but arrivals only after that call.
 */
#include "platform/interface/Menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <vector>

#include "platform/app/Message.h"
#include "platform/interface/MenuBar.h"
#include "platform/interface/MenuItem.h"
#include "platform/interface/Window.h"
#include "tests/platform/AppFixture.h"

namespace {

// Notes, for every message, which item of the watched menu was marked when it arrived.
class MenuWindow : public BWindow {
 public:
  MenuWindow() : BWindow(BRect(0, 0, 199, 99), "menus", B_TITLED_WINDOW, 0) {}
  void MessageReceived(BMessage* message) override {
    // Needs watched to be set, which SetUp does before a test lets messages through. With no item
    // marked, the arrival holds an empty label.
    BMenuItem* marked = watched->FindMarked();
    arrivals.push_back({message->what, marked ? marked->Label() : ""});
  }
  struct Arrival {
    uint32 code;
    std::string marked;
  };
  BMenu* watched = nullptr;
  std::vector<Arrival> arrivals;
};

class MenuTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    window_ = new MenuWindow;
    auto* bar = new BMenuBar(BRect(0, 0, 199, 18), "MenuBar");
    window_->AddChild(bar);
    menu_ = new BMenu("Choices");
    bar->AddItem(menu_);
    first_ = new BMenuItem("First", new BMessage(FourCC("frst")), 'F');
    // Both items use the same letter, so Shift alone tells their shortcuts apart.
    second_ = new BMenuItem("Second", new BMessage(FourCC("scnd")), 'F', B_SHIFT_KEY);
    menu_->AddItem(first_);
    menu_->AddSeparatorItem();
    menu_->AddItem(second_);
    window_->watched = menu_;
  }
  QList<QAction*> QtItems() {
    auto* bar = static_cast<QMenuBar*>(WidgetOf(window_->KeyMenuBar()));
    // The bar holds one menu. Its actions follow the order of adding: First, the separator,
    // Second.
    return bar->actions()[0]->menu()->actions();
  }
  MenuWindow* window_ = nullptr;
  BMenu* menu_ = nullptr;
  BMenuItem* first_ = nullptr;
  BMenuItem* second_ = nullptr;
};

TEST_F(MenuTest, RadioModeMarksTheChosenItemBeforeItsMessageArrives) {
  first_->SetMarked(true);
  menu_->SetRadioMode(true);
  second_->Invoke();
  // Checked before the queue runs: the mark moves inside Invoke, not when the message is handled.
  EXPECT_TRUE(second_->IsMarked());
  EXPECT_FALSE(first_->IsMarked());
  RunUntilIdle();
  ASSERT_EQ(window_->arrivals.size(), 1u);
  EXPECT_EQ(window_->arrivals[0].code, FourCC("scnd"));
  EXPECT_EQ(window_->arrivals[0].marked, "Second");
}

TEST_F(MenuTest, ChoosingTheMarkedItemThroughQtKeepsItMarked) {
  menu_->SetRadioMode(true);
  second_->SetMarked(true);
  // In radio mode, marking an item from code also clears the other one.
  first_->SetMarked(true);
  EXPECT_FALSE(second_->IsMarked());
  QAction* action = QtItems()[0];
  action->trigger();
  // A checkable QAction flips its check when triggered, so an item that is already marked would
  // lose its mark on the first trigger. Both triggers still send a message.
  action->trigger();
  EXPECT_TRUE(first_->IsMarked());
  EXPECT_TRUE(action->isChecked());
  RunUntilIdle();
  EXPECT_EQ(window_->arrivals.size(), 2u);
}

TEST_F(MenuTest, WithoutRadioModeMarksAreTheProgramsAlone) {
  first_->Invoke();
  EXPECT_FALSE(first_->IsMarked());
  RunUntilIdle();
  ASSERT_EQ(window_->arrivals.size(), 1u);
  EXPECT_EQ(window_->arrivals[0].marked, "");
}

TEST_F(MenuTest, ADisabledItemSendsNothing) {
  first_->SetEnabled(false);
  // The refusal shows in the result at once, and no message is queued.
  EXPECT_NE(first_->Invoke(), B_OK);
  RunUntilIdle();
  EXPECT_TRUE(window_->arrivals.empty());
}

TEST_F(MenuTest, ADisabledMenuIsGreyedAndItsItemsSendNothing) {
  menu_->SetEnabled(false);
  EXPECT_FALSE(menu_->IsEnabled());
  auto* bar = static_cast<QMenuBar*>(WidgetOf(window_->KeyMenuBar()));
  EXPECT_FALSE(bar->actions()[0]->isEnabled());
  // The item itself was not disabled; its menu being disabled is enough.
  EXPECT_NE(first_->Invoke(), B_OK);
  menu_->SetEnabled(true);
  EXPECT_TRUE(bar->actions()[0]->isEnabled());
  EXPECT_EQ(first_->Invoke(), B_OK);
  RunUntilIdle();
  // The single arrival comes from the second Invoke.
  ASSERT_EQ(window_->arrivals.size(), 1u);
  EXPECT_EQ(window_->arrivals[0].code, FourCC("frst"));
}

TEST_F(MenuTest, ShortcutsTakeTheCommandKey) {
  QList<QAction*> actions = QtItems();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
  EXPECT_TRUE(actions[1]->isSeparator());
  EXPECT_EQ(actions[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
  uint32 modifiers = 0;
  EXPECT_EQ(second_->Shortcut(&modifiers), 'F');
  // SetUp asked for Shift alone; the item adds the Command key, which appears in Qt as Ctrl.
  EXPECT_EQ(modifiers, B_SHIFT_KEY | B_COMMAND_KEY);
  EXPECT_EQ(menu_->FindItem("Second"), second_);
  EXPECT_EQ(menu_->FindItem(FourCC("frst")), first_);
  // The separator counts as an item.
  EXPECT_EQ(menu_->CountItems(), 3);
}

}  // namespace
