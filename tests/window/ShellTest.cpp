/*
 * Drives the application's window through its menus, posted codes and Qt key events, then compares
 * titles, rectangles, visible panels and window counts with fixed values. A module switch or a new
 * window is asked for by a message, so the event loop has to run, through RunUntilIdle(), before
 * the outcome is looked at. The tests that switch panels share the ExpectShown() check. Rectangles
 * hold edge coordinates, so bounds from 0 to 330 cover 331 pixels. The last test needs no window:
 * it checks which module a code belongs to.
 */
#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include "platform/app/AppDefs.h"
#include "platform/app/Message.h"
#include "platform/interface/Menu.h"
#include "platform/interface/Screen.h"
#include "tests/window/WindowFixture.h"
#include "window/ModuleTable.h"

namespace {

struct ModuleCase {
  const char* item;
  uint32 code;
  const char* title;
  BRect bounds;
  const char* panel;
};

// Bounds are in the window's own coordinates and start at 0, so they hold wherever the window
// stands. A module added to ModuleTable() needs a row here as well, as the switching test compares
// the two sizes.
const ModuleCase kModules[] = {
    {"Loop/Sample Calc", FourCC("loop"), "Tempori - Loop/Sample", {0, 0, 382, 320}, "LoopDrawView"},
    {"Delay Calc", FourCC("dely"), "Tempori - Delay", {0, 0, 330, 320}, "DelayDrawView"},
    {"Time Stretch Calc", FourCC("stre"), "Tempori - Time Stretch", {0, 0, 330, 320}, "StretchDrawView"},
    {"Time Code Calc", FourCC("code"), "Tempori - Time Code", {0, 0, 382, 320}, "CodeDrawView"},
    {"Patch Change Calc", FourCC("ptch"), "Tempori - Patch Change", {0, 0, 330, 320}, "PatchDrawView"},
    {"Note Frequency Calc", FourCC("freq"), "Tempori - Note Frequency", {0, 0, 330, 320}, "FreqDrawView"},
    {"File Tempo Calc", FourCC("ftmp"), "Tempori - File Tempo", {0, 0, 420, 490}, "FileTempoDrawView"},
    {"Note Length Calc", FourCC("leng"), "Tempori - Note Length", {0, 0, 732, 320}, "NoteLengthDrawView"},
};

class ShellTest : public WindowFixture {
 protected:
  // Looks at the panels of the whole module table: a row is expected hidden exactly when its name
  // differs from `panel`. The name must therefore be that of a table row, since with an unknown
  // one every panel would be expected hidden. The std::string makes the comparison one of
  // characters and not of pointers.
  void ExpectShown(const char* title, BRect bounds, const char* panel) {
    EXPECT_STREQ(window_->Title(), title);
    EXPECT_EQ(window_->Bounds(), bounds);
    for (const ModuleRow& row : ModuleTable())
      EXPECT_EQ(window_->FindView(row.panel_name)->IsHidden(), std::string(row.panel_name) != panel)
          << title << ": " << row.panel_name;
  }
  std::string MarkedModule() const {
    // FindMarked() gives null when no item is marked, and a std::string must not be built from
    // null, so that case becomes an empty string.
    BMenuItem* marked = window_->KeyMenuBar()->SubmenuAt(1)->FindMarked();
    return marked ? marked->Label() : "";
  }
};

TEST_F(ShellTest, OpensOnNoteLengthWithThreeMenus) {
  EXPECT_EQ(window_->Frame(), BRect(20, 20, 752, 340));
  ExpectShown("Tempori - Note Length", BRect(0, 0, 732, 320), "NoteLengthDrawView");
  EXPECT_EQ(app_->OpenWindowCount(), 1);
  EXPECT_EQ(window_->FindView("MenuBar")->Frame(), BRect(0, 0, 732, 18));
  // The menu bar ends at 18 and the main view starts at 19, which leaves it a height of 320 - 19 =
  // 301, the height of the panels inside it.
  EXPECT_EQ(window_->FindView("MainMenuView")->Frame(), BRect(0, 19, 732, 320));
  EXPECT_EQ(window_->FindView("NoteLengthDrawView")->Frame(), BRect(0, 0, 732, 301));
  EXPECT_EQ(window_->FindView("FreqDrawView")->Frame(), BRect(0, 0, 1062, 301));

  BMenuBar* bar = window_->KeyMenuBar();
  ASSERT_EQ(bar->CountItems(), 3);
  EXPECT_STREQ(bar->SubmenuAt(0)->Name(), "File");
  EXPECT_STREQ(bar->SubmenuAt(1)->Name(), "Modules");
  EXPECT_STREQ(bar->SubmenuAt(2)->Name(), "Port");
  EXPECT_TRUE(bar->SubmenuAt(1)->IsRadioMode());
  EXPECT_EQ(MarkedModule(), "Note Length Calc");

  BMenu* port = bar->SubmenuAt(2);
  ASSERT_EQ(port->CountItems(), 1);
  EXPECT_STREQ(port->ItemAt(0)->Label(), "NO MIDI PORTS AVAILABLE");
  EXPECT_FALSE(port->ItemAt(0)->IsEnabled());
}

TEST_F(ShellTest, MenuItemsCarryTheirCodesAndShortcuts) {
  const struct {
    const char* label;
    uint32 code;
    char shortcut;
    uint32 modifiers;
  } items[] = {
      {"New Window", FourCC("flnw"), 'N', B_COMMAND_KEY | B_SHIFT_KEY},
      {"Open Audio File", FourCC("fopn"), 'O', B_COMMAND_KEY},
      {"Preferences", FourCC("opti"), 0, 0},
      {"About Tempori...", FourCC("abou"), 0, 0},
      {"Quit", FourCC("quit"), 'Q', B_COMMAND_KEY},
      {"Note Length Calc", FourCC("leng"), 'N', B_COMMAND_KEY},
      {"Loop/Sample Calc", FourCC("loop"), 'L', B_COMMAND_KEY},
      {"Delay Calc", FourCC("dely"), 'D', B_COMMAND_KEY},
      {"Time Stretch Calc", FourCC("stre"), 'S', B_COMMAND_KEY},
      {"Time Code Calc", FourCC("code"), 'T', B_COMMAND_KEY},
      {"Patch Change Calc", FourCC("ptch"), 'P', B_COMMAND_KEY},
      {"Note Frequency Calc", FourCC("freq"), 'F', B_COMMAND_KEY},
      {"File Tempo Calc", FourCC("ftmp"), 'B', B_COMMAND_KEY},
  };
  for (const auto& expected : items) {
    BMenuItem* item = MenuItem(expected.label);
    ASSERT_NE(item, nullptr) << expected.label;
    EXPECT_EQ(item->Command(), expected.code) << expected.label;
    uint32 modifiers = 0;
    EXPECT_EQ(item->Shortcut(&modifiers), expected.shortcut) << expected.label;
    EXPECT_EQ(modifiers, expected.modifiers) << expected.label;
    EXPECT_EQ(item->IsEnabled(), expected.code != FourCC("opti")) << expected.label;
  }
  BMenu* file = window_->KeyMenuBar()->SubmenuAt(0);
  ASSERT_EQ(file->CountItems(), 6);
  EXPECT_STREQ(file->ItemAt(4)->Label(), "");  // the separator before "Quit"
}

// The cases name every module, the first last, to show a switch back to it.
TEST_F(ShellTest, ModulesMenuSwitchesPanelTitleAndSize) {
  // Stops the test when the two tables differ in length, so a module added to one of them cannot
  // go untried.
  ASSERT_EQ(std::size(kModules), ModuleTable().size());
  for (const ModuleCase& module : kModules) {
    MenuItem(module.item)->Invoke();
    RunUntilIdle();
    ExpectShown(module.title, module.bounds, module.panel);
    EXPECT_EQ(MarkedModule(), module.item);
    EXPECT_EQ(window_->Frame().LeftTop(), BPoint(20, 20));
  }
}

TEST_F(ShellTest, APostedSwitchLeavesTheModulesMarks) {
  // The code goes to the window directly instead of through the menu item. The panel changes but
  // the mark does not: the mark follows the item's Invoke(), not the switch.
  window_->PostMessage(FourCC("loop"));
  RunUntilIdle();
  ExpectShown("Tempori - Loop/Sample", BRect(0, 0, 382, 320), "LoopDrawView");
  EXPECT_EQ(MarkedModule(), "Note Length Calc");
  // Choosing the shown module again shows and hides nothing.
  window_->PostMessage(FourCC("loop"));
  RunUntilIdle();
  ExpectShown("Tempori - Loop/Sample", BRect(0, 0, 382, 320), "LoopDrawView");
  EXPECT_EQ(window_->FindView("LoopDrawView")->IsHidden(), false);
  // A single Hide() has to be enough. Where hide and show calls are counted, a surplus Show() from
  // the repeated switch would cancel this one and leave the panel visible.
  window_->FindView("LoopDrawView")->Hide();
  EXPECT_TRUE(window_->FindView("LoopDrawView")->IsHidden());
}

TEST_F(ShellTest, SwitchingAwayAndBackKeepsTheFieldsAndTheFullSize) {
  Enter("BpmTextControl", "100");
  RunUntilIdle();
  // SetText() does not commit, so this text survives only if the switches leave the field alone; a
  // new computation of the lengths would replace it.
  Field("HalfTextControl")->SetText("typed, not committed");
  for (uint32 code : {FourCC("ptch"), FourCC("leng")}) window_->PostMessage(code);
  RunUntilIdle();
  ExpectShown("Tempori - Note Length", BRect(0, 0, 732, 320), "NoteLengthDrawView");
  EXPECT_EQ(window_->FindView("NoteLengthDrawView")->Frame(), BRect(0, 0, 732, 301));
  EXPECT_EQ(window_->FindView("PatchDrawView")->Frame(), BRect(0, 0, 1062, 301));
  // A whole note is four beats: 4 × 60000 / 100 = 2400 ms.
  EXPECT_EQ(Text("WholeTextControl"), "2400.00");
  EXPECT_EQ(Text("HalfTextControl"), "typed, not committed");
}

// Without a window manager's title bar the new window moves by 20, down and right.
TEST_F(ShellTest, NewWindowOpensDownAndRightOfTheFirstOnNoteLengthAndTheLastCloseQuits) {
  // The first window is put on another module so that the new one's Note Length panel cannot be a
  // copy of what the first one shows.
  window_->PostMessage(FourCC("code"));
  MenuItem("New Window")->Invoke();
  RunUntilIdle();
  ASSERT_EQ(CalculatorWindows().size(), 2u);
  EXPECT_EQ(app_->OpenWindowCount(), 2);
  MainMenuWindow* second = CalculatorWindows()[1];
  // The step of 20 expected below applies with a title bar no taller than that, so the condition
  // is checked first.
  EXPECT_LE(window_->Frame().top - window_->DecoratorFrame().top, 20);
  EXPECT_EQ(second->Frame(), BRect(40, 40, 772, 360));
  EXPECT_STREQ(second->Title(), "Tempori - Note Length");
  EXPECT_FALSE(second->FindView("NoteLengthDrawView")->IsHidden());

  window_->PostMessage(B_QUIT_REQUESTED);
  RunUntilIdle();
  EXPECT_EQ(CalculatorWindows().size(), 1u);
  EXPECT_EQ(app_->OpenWindowCount(), 1);
  EXPECT_FALSE(app_->IsQuitting());

  second->PostMessage(B_QUIT_REQUESTED);
  RunUntilIdle();
  EXPECT_EQ(app_->OpenWindowCount(), 0);
  EXPECT_TRUE(app_->IsQuitting());
}

// A window from one near the screen's edge would not show whole there: it opens where the first
// one did.
TEST_F(ShellTest, NewWindowFromOneNearTheScreensEdgeOpensAtTheStart) {
  // Each refused case crosses one edge only. From screen.right - 740 the step of 20 and the width
  // of 732 end 12 past the right edge; from screen.bottom - 330 the step and the height of 320 end
  // 10 past the bottom. The first case has room: 30 + 20 = 50 and 60 + 20 = 80.
  const BRect screen = BScreen().Frame();
  const struct {
    BPoint where;
    BRect expected;
  } cases[] = {
      {BPoint(30, 60), BRect(50, 80, 782, 400)},
      {BPoint(screen.right - 740, 60), BRect(20, 20, 752, 340)},
      {BPoint(60, screen.bottom - 330), BRect(20, 20, 752, 340)},
  };
  for (const auto& c : cases) {
    window_->MoveTo(c.where);
    window_->PostMessage(FourCC("flnw"));
    RunUntilIdle();
    MainMenuWindow* opened = CalculatorWindows().back();
    // Without a new window back() would be the first one, and the quit message below would close
    // the window that the next cases need.
    ASSERT_NE(opened, window_);
    EXPECT_EQ(opened->Frame(), c.expected) << c.where.x << ", " << c.where.y;
    opened->PostMessage(B_QUIT_REQUESTED);
    RunUntilIdle();
  }
}

// Command + W closes the window it is pressed in, and the last one ends the application.
TEST_F(ShellTest, CommandWClosesTheWindowAndTheLastOneQuits) {
  window_->PostMessage(FourCC("flnw"));
  RunUntilIdle();
  ASSERT_EQ(CalculatorWindows().size(), 2u);
  MainMenuWindow* second = CalculatorWindows()[1];
  for (MainMenuWindow* window : {second, window_}) {
    QWidget* top = WidgetOf(window);
    top->activateWindow();
    QApplication::setActiveWindow(top);
    QTest::keyClick(top->focusWidget(), Qt::Key_W, Qt::ControlModifier);
    RunUntilIdle();
  }
  EXPECT_EQ(app_->CountWindows(), 0);
  EXPECT_EQ(app_->OpenWindowCount(), 0);
  EXPECT_TRUE(app_->IsQuitting());
}

// The window cannot be resized or zoomed, and tells the window manager so.
TEST_F(ShellTest, TheWindowAsksForNoMaximiseButtonAndAFixedSize) {
  QWidget* top = WidgetOf(window_);
  EXPECT_FALSE(top->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(top->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(top->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(top->minimumSize(), top->maximumSize());
  window_->PostMessage(FourCC("dely"));
  RunUntilIdle();
  // The fixed size follows the module: Delay's bounds of 330 by 320 come out one larger each way
  // in Qt's pixel count.
  EXPECT_EQ(top->minimumSize(), QSize(331, 321));
  EXPECT_EQ(top->maximumSize(), QSize(331, 321));
}

// Counts the paints of the whole Note Length panel in windows other than the first.
class NewPanelPaints : public QObject {
 public:
  // A filter on the application sees the events of all its widgets, which is needed since the
  // window to be watched does not exist yet. The object has to be built before that window opens.
  // Qt removes the filter when the object is destroyed.
  explicit NewPanelPaints(QWidget* first) : first_(first) { qApp->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(object);
    // The event type is checked first, which makes the later cast to QPaintEvent valid. Paints of
    // only a part of the panel are left out by the comparison with the widget's full rectangle.
    if (event->type() == QEvent::Paint && widget != nullptr && widget->window() != first_ &&
        widget->objectName() == "NoteLengthDrawView" && static_cast<QPaintEvent*>(event)->rect() == widget->rect())
      ++count;
    // False lets the event go on to its widget; true would stop the painting that is being
    // counted.
    return false;
  }

 private:
  QWidget* first_;
};

// A window opened from a menu is painted once, not once for its showing and again for the
// updates its widgets asked for while being shown.
TEST_F(ShellTest, ANewWindowIsPaintedOnce) {
  NewPanelPaints paints(WidgetOf(window_));
  MenuItem("New Window")->Invoke();
  RunUntilIdle();
  ASSERT_EQ(CalculatorWindows().size(), 2u);
  WaitForMidi(CalculatorWindows()[1]);
  EXPECT_EQ(paints.count, 1);
}

TEST_F(ShellTest, QuitAsksEveryWindowAndEndsTheApplication) {
  MenuItem("New Window")->Invoke();
  RunUntilIdle();
  MenuItem("Quit")->Invoke();
  RunUntilIdle();
  EXPECT_EQ(app_->CountWindows(), 0);
  EXPECT_TRUE(app_->IsQuitting());
}

TEST_F(ShellTest, PreferencesAndCodesOfOtherOwnersChangeNothing) {
  for (uint32 code : {FourCC("opti"), FourCC("tap1"), FourCC("A4mg"), FourCC("zzzz"), FourCC("abou")})
    window_->PostMessage(code);
  RunUntilIdle();
  ExpectShown("Tempori - Note Length", BRect(0, 0, 732, 320), "NoteLengthDrawView");
  EXPECT_EQ(CalculatorWindows().size(), 1u);
}

// Each code goes to the module whose handlers take it; the shell's own codes (the menus, the
// module switch) and codes nobody knows go to none.
TEST(CodeIndexTest, CodesGoToTheirOwners) {
  constexpr uint32 kNone = 0;
  // The spelling of a code does not tell its owner: "G9mg" belongs to "freq" while "A9mg" belongs
  // to no module.
  const struct {
    uint32 code;
    uint32 owner;  // the code of the module
  } cases[] = {
      {FourCC("leng"), kNone},          {FourCC("quit"), kNone},          {FourCC("bpm1"), FourCC("leng")},
      {FourCC("tsxy"), FourCC("leng")}, {FourCC("mnrd"), FourCC("leng")}, {FourCC("ddel"), FourCC("dely")},
      {FourCC("sstr"), FourCC("stre")}, {FourCC("8khz"), FourCC("loop")}, {FourCC("100f"), FourCC("code")},
      {FourCC("pchg"), FourCC("ptch")}, {FourCC("xval"), FourCC("freq")}, {FourCC("cmsg"), FourCC("freq")},
      {FourCC("C1#m"), FourCC("freq")}, {FourCC("G9mg"), FourCC("freq")}, {FourCC("pitm"), kNone},
      {FourCC("fopn"), FourCC("loop")}, {FourCC("bopn"), FourCC("loop")}, {FourCC("A9mg"), kNone},
      {FourCC("_QRQ"), kNone},          {FourCC("opnw"), kNone},          {FourCC("ftmp"), kNone},
      {FourCC("ftwt"), FourCC("ftmp")}, {FourCC("ftfl"), FourCC("ftmp")}, {FourCC("DATA"), FourCC("ftmp")},
      {FourCC("nton"), FourCC("freq")}, {FourCC("mtap"), FourCC("leng")}, {FourCC("mclk"), FourCC("leng")},
  };
  for (const auto& c : cases) {
    const ModuleRow* owner = ModuleOwning(c.code);
    EXPECT_EQ(owner != nullptr ? owner->code : kNone, c.owner) << std::hex << c.code;
  }
  // A module's own code switches to it: the shell's, not its handlers'.
  for (const ModuleRow& row : ModuleTable()) {
    // Compares addresses, so the lookup has to return the table's own row and the loop variable
    // has to stay a reference: a copy would have another address.
    EXPECT_EQ(ModuleOfCode(row.code), &row) << row.label;
    EXPECT_EQ(ModuleOwning(row.code), nullptr) << row.label;
  }
}

}  // namespace
