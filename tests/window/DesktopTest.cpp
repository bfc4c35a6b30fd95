// The window as users on ordinary desktops meet it: a comma-decimal locale, their own font,
// size and colours, a window they move, and the keyboard alone.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/app/Message.h"
#include "platform/interface/FixedLook.h"
#include "platform/interface/MenuField.h"
#include "platform/interface/PopUpMenu.h"
#include "platform/testing/Testing.h"
#include "tests/LabelFits.h"
#include "tests/fixtures/CommaLocale.h"
#include "tests/window/WindowFixture.h"
#include "views/AboutBoxWindow.h"
#include "window/MessageCodes.h"
#include "window/ModuleTable.h"
#include "window/delay/DelayModule.h"
#include "window/file_tempo/FileTempoModule.h"
#include "window/loop/LoopModule.h"
#include "window/note_frequency/NoteFrequencyModule.h"
#include "window/note_length/NoteLengthModule.h"
#include "window/patch_change/PatchChangeModule.h"
#include "window/stretch/StretchModule.h"
#include "window/time_code/TimeCodeModule.h"

namespace {

class DesktopTest : public WindowFixture {
 protected:
  // A posted message takes effect when the queue is run, so the queue is drained here; otherwise
  // the caller's next line would still read the panel shown before.
  void Switch(uint32 code) {
    window_->PostMessage(code);
    RunUntilIdle();
  }
  QWidget* Widget(const char* view) const { return WidgetOf(window_->FindView(view)); }
  QMenuBar* MenuBar() const { return static_cast<QMenuBar*>(Widget("MenuBar")); }
};

// --- Numbers in a comma-decimal locale ---------------------------------------------------------

struct Typed {
  uint32 module;
  const char* field;
  const char* text;
  const char* shown_in;
  const char* expected;
};

// What a user types and what the window shows, exactly as in the C locale.
const Typed kTypedInGerman[] = {
    {codes::kDelayModule, "DelayFreqTextControl", "5.333", "DelayTextControl", "375.02"},
    {codes::kNoteLengthModule, "TriQuarterTextControl", "333.33", "BpmTextControl", "120.00"},
    {codes::kNoteLengthModule, "BpmTextControl", "120", "WholeTextControl", "2000.00"},
    {codes::kNoteLengthModule, "BpmTextControl", "93.75", "QuarterTextControl", "640.00"},
    {codes::kStretchModule, "StretchTargTextControl", "96.5", "StretchTextControl", "124.35"},
    {codes::kLoopModule, "LoopSecondsTextControl", "1.5", "LoopBpmTextControl", "160.00"},
    {codes::kLoopModule, "LoopBpmTextControl", "90.5", "LoopSecondsTextControl", "2.65"},
    {codes::kTimeCodeModule, "Second1TextControl", "2.5e1", "Second3TextControl", "25"},
    {codes::kPatchModule, "ZeroBasedTextControl", "74.9", "OctTextControl", "B 23"},
    // A comma between digits is the decimal mark as well.
    {codes::kDelayModule, "DelayFreqTextControl", "5,333", "DelayTextControl", "375.02"},
    {codes::kNoteLengthModule, "BpmTextControl", "128,5", "QuarterTextControl", "466.93"},
    {codes::kStretchModule, "StretchTargTextControl", "96,5", "StretchTextControl", "124.35"},
    {codes::kLoopModule, "LoopBpmTextControl", "90,5", "LoopSecondsTextControl", "2.65"},
};

TEST_F(DesktopTest, NumbersReadAndWrittenAsInTheCLocaleOnAGermanDesktop) {
  // The fixture has already built the program in the locale the tests started with. It is taken
  // down and drained first, then SetUp builds it again, so that construction as well as typing
  // happens under the comma locale.
  app_.reset();
  RunUntilIdle();
  CommaLocale german;
  ASSERT_TRUE(german.Made());
  SetUp();
  // A reader that followed the locale would stop at the point: 93.75 would become 93 and the
  // quarter note 60000 / 93 = 645.16 instead of 60000 / 93.75 = 640.00, and a writer that followed
  // it would show 640,00. In the patch row 74.9 is read as 74 = 64 + 10, hence bank B, and 10 = 1
  // * 8 + 2 gives the one-based digits 2 and 3.
  for (const Typed& typed : kTypedInGerman) {
    Switch(typed.module);
    Enter(typed.field, typed.text);
    RunUntilIdle();
    EXPECT_EQ(Text(typed.shown_in), typed.expected) << typed.field << " " << typed.text;
  }
  Switch(codes::kFrequencyModule);
  // Nothing is typed here, so this checks writing alone: the note comes as a message, and 3960.00
  // is nine times 440.00.
  window_->PostMessage(FourCC("A4mg"));
  RunUntilIdle();
  EXPECT_EQ(Text("NoteFreqTextControl"), "440.00");
  EXPECT_EQ(Text("XOvertoneTextControl"), "3960.00");
}

// --- The fixed look whatever the desktop sets ----------------------------------------------

struct Desktop {
  const char* name;
  const char* family;
  qreal points;
  bool bold;
  bool dark;
};

const Desktop kDesktops[] = {
    {"small serif", "DejaVu Serif", 8, false, false},
    {"11 points, dark", "DejaVu Sans", 11, false, true},
    {"16 points, dark", "DejaVu Serif", 16, false, true},
    {"bold mono", "DejaVu Sans Mono", 12, true, false},
};

QPalette DarkPalette() {
  QPalette dark(QColor(53, 53, 53));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Base, QColor(35, 35, 35));
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::ButtonText, Qt::white);
  dark.setColor(QPalette::Highlight, QColor(0, 255, 0));
  dark.setColor(QPalette::HighlightedText, Qt::black);
  return dark;
}

// Sets the desktop's font and colours as a platform theme does, also for the widget classes
// that themes give fonts of their own; the defaults are back when it goes.
class DesktopSettings {
 public:
  explicit DesktopSettings(const Desktop& desktop) {
    QFont font(QString::fromUtf8(desktop.family));
    font.setPointSizeF(desktop.points);
    font.setBold(desktop.bold);
    for (const char* widget_class : {"QMenuBar", "QMenu", "QPushButton", "QLineEdit"})
      QApplication::setFont(font, widget_class);
    QApplication::setFont(font);
    // The light desktops get a cream palette and not the default one, so all four entries of
    // kDesktops change the colours as well as the font.
    QApplication::setPalette(desktop.dark ? DarkPalette() : QPalette(QColor(250, 240, 200)));
  }
  ~DesktopSettings() {
    for (const char* widget_class : {"QMenuBar", "QMenu", "QPushButton", "QLineEdit"})
      QApplication::setFont(font_, widget_class);
    QApplication::setFont(font_);
    QApplication::setPalette(palette_);
  }

 private:
  // Member initialisers run before the constructor's body, so these two hold the settings from
  // before the body replaces them. Setting them in the body after setFont would save the wrong
  // ones.
  QFont font_ = QApplication::font();
  QPalette palette_ = QApplication::palette();
};

// Every module's panel with its controls, without the blinking caret or a selection, and the
// menu bar. The
// panels are grabbed rather than the window, whose size a window manager sets a little later.
std::vector<QImage> Pictures(MainMenuWindow* window) {
  std::vector<QImage> pictures;
  for (const ModuleRow& module : ModuleTable()) {
    window->PostMessage(module.code);
    RunUntilIdle();
    if (QWidget* focused = WidgetOf(window)->focusWidget()) {
      // The field that took the focus has its text selected.
      if (auto* edit = qobject_cast<QLineEdit*>(focused)) edit->deselect();
      focused->clearFocus();
    }
    pictures.push_back(WidgetOf(window->FindView(module.panel_name))->grab().toImage());
  }
  pictures.push_back(WidgetOf(window->FindView("MenuBar"))->grab(QRect(0, 0, 300, 19)).toImage());
  return pictures;
}

// Every label a button or pop-up menu of the window can show: each item of each pop-up in turn.
void ExpectEveryLabelFits(MainMenuWindow* window, const char* desktop) {
  for (QPushButton* button : WidgetOf(window)->findChildren<QPushButton*>()) {
    EXPECT_TRUE(LabelFits(button)) << desktop << ": " << button->text().toStdString();
    // A button carries its view's name as object name, which leads from the Qt widget back to the
    // menu field. Plain buttons give null here and need no more than the label check above.
    auto* field = dynamic_cast<BMenuField*>(window->FindView(button->objectName().toUtf8().constData()));
    if (field == nullptr) continue;
    BPopUpMenu* menu = field->Menu();
    BMenuItem* marked = menu->FindMarked();
    for (int32 i = 0; i < menu->CountItems(); ++i) {
      menu->ItemAt(i)->SetMarked(true);
      EXPECT_TRUE(LabelFits(button)) << desktop << ": " << field->MenuLabel();
    }
    // The first state is put back because later pictures of the same window are compared with the
    // plain ones, and another label would differ. Where nothing was marked, as in LoopMenuField at
    // the start, the loop has left its last item marked, and that mark is taken off.
    if (marked != nullptr)
      marked->SetMarked(true);
    else
      menu->FindMarked()->SetMarked(false);
  }
}

void ExpectThreeMenusShown(QMenuBar* bar, const char* desktop) {
  EXPECT_EQ(bar->height(), 19) << desktop;
  ASSERT_EQ(bar->actions().size(), 3) << desktop;
  for (QAction* menu : bar->actions())
    EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(menu))) << desktop << ": " << menu->text().toStdString();
  // QMenuBar moves menus that do not fit behind an extension button, a QToolButton child, while
  // they still count among its actions.
  for (QToolButton* overflow : bar->findChildren<QToolButton*>()) EXPECT_FALSE(overflow->isVisible()) << desktop;
}

TEST_F(DesktopTest, PanelsMenusAndLabelsLookTheSameWhateverFontAndColoursTheDesktopSets) {
  const std::vector<QImage> plain = Pictures(window_);
  ExpectThreeMenusShown(MenuBar(), "plain");
  ExpectEveryLabelFits(window_, "plain");
  for (const Desktop& desktop : kDesktops) {
    DesktopSettings settings(desktop);
    RunUntilIdle();
    // The open window, whose desktop changed under it, and a window opened since.
    auto* opened_since = new MainMenuWindow(kMainWindowFrame);
    RunUntilIdle();
    for (MainMenuWindow* window : {window_, opened_since}) {
      const std::vector<QImage> pictures = Pictures(window);
      for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_TRUE(pictures[i] == plain[i])
            << desktop.name << ": " << (i < ModuleTable().size() ? ModuleTable()[i].panel_name : "MenuBar")
            << " changed in the " << (window == window_ ? "first window" : "window opened since");
      }
      ExpectThreeMenusShown(static_cast<QMenuBar*>(WidgetOf(window->FindView("MenuBar"))), desktop.name);
      ExpectEveryLabelFits(window, desktop.name);
    }
    opened_since->Quit();
    RunUntilIdle();
  }
}

// "30 Frame Drop2 - NTSC" and "11.025 kHz" do not fit their frames in the plain font.
TEST_F(DesktopTest, LabelsTooWideForTheirPopUpAreSetSmallerAndTheOthersNot) {
  auto font_for = [this](const char* field_name, const char* label) {
    auto* field = static_cast<BMenuField*>(window_->FindView(field_name));
    field->Menu()->FindItem(label)->SetMarked(true);
    return Widget(field_name)->font().pixelSize();
  };
  const int plain = platform::FixedFont().pixelSize();
  EXPECT_LT(font_for("CodeMenuField", "30 Frame Drop2 - NTSC"), plain);
  EXPECT_LT(font_for("LoopMenuField", "11.025 kHz"), plain);
  // Asked after "11.025 kHz" in the same field, so it also shows that the smaller size does not
  // stick once a narrower label is chosen.
  EXPECT_EQ(font_for("LoopMenuField", "8 kHz"), plain);
  EXPECT_EQ(font_for("CodeMenuField", "24 Frame - Film"), plain);
}

// --- The window stays where it was put ----------------------------------------------------

TEST_F(DesktopTest, ModuleSwitchesKeepTheWindowWhereTheUserOrTheProgramPutIt) {
  QWidget* top = WidgetOf(window_);
  const std::optional<BPoint> places[] = {std::nullopt, BPoint(300, 200)};
  for (const std::optional<BPoint>& place : places) {
    if (place)
      window_->MoveTo(*place);
    else
      top->move(140, 90);  // as a window manager moves it
    RunUntilIdle();
    const BPoint corner = window_->Frame().LeftTop();
    const QPoint shown = top->geometry().topLeft();
    EXPECT_EQ(corner, place.value_or(BPoint(float(shown.x()), float(shown.y()))));
    for (const ModuleRow& module : ModuleTable()) {
      Switch(module.code);
      EXPECT_EQ(window_->Frame().LeftTop(), corner) << module.panel_name;
      EXPECT_EQ(top->geometry().topLeft(), shown) << module.panel_name;
    }
  }
}

// --- The keyboard alone -------------------------------------------------------------------

TEST_F(DesktopTest, FocusStartsInTheTempoFieldAndMovesToEachModulesFirstInput) {
  EXPECT_EQ(WidgetOf(window_)->focusWidget(), Widget("BpmTextControl"));
  for (const ModuleRow& module : ModuleTable()) {
    Switch(module.code);
    EXPECT_EQ(WidgetOf(window_)->focusWidget(), Widget(module.first_input)) << module.panel_name;
  }
}

// Tab goes through a panel's fields and buttons in the order the panel added them; of a group of
// radio buttons it visits the one that is on, and the arrows choose within the group.
TEST_F(DesktopTest, TabFollowsTheOrderInWhichEachPanelAddedItsControls) {
  for (const ModuleRow& module : ModuleTable()) {
    Switch(module.code);
    BView* panel = window_->FindView(module.panel_name);
    std::vector<QWidget*> added;
    for (int32 i = 0; i < panel->CountChildren(); ++i) {
      QWidget* widget = WidgetOf(panel->ChildAt(i));
      auto* radio = qobject_cast<QRadioButton*>(widget);
      if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(WidgetOf(window_)) && widget->isEnabled() &&
          (radio == nullptr || radio->isChecked()))
        added.push_back(widget);
    }
    ASSERT_FALSE(added.empty()) << module.panel_name;
    std::vector<QWidget*> tabbed = {WidgetOf(window_)->focusWidget()};
    const auto start = std::find(added.begin(), added.end(), tabbed[0]);
    ASSERT_NE(start, added.end()) << module.panel_name << ": the focus is not on the panel";
    std::rotate(added.begin(), start, added.end());
    while (tabbed.size() < added.size()) {
      QTest::keyClick(tabbed.back(), Qt::Key_Tab);
      tabbed.push_back(WidgetOf(window_)->focusWidget());
    }
    EXPECT_EQ(tabbed, added) << module.panel_name;
  }
}

// Where a control stands on its panel.
QRect PanelPlace(QWidget* widget) { return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()); }

// Reading order: a control that ends above another comes first; of controls side by side, the
// one further left.
bool ReadsBefore(QWidget* a, QWidget* b) {
  const QRect pa = PanelPlace(a), pb = PanelPlace(b);
  if (pa.bottom() < pb.top()) return true;
  if (pb.bottom() < pa.top()) return false;
  return pa.left() < pb.left();
}

// From the module's first input Tab goes through its controls as a reader meets them, so that
// Tap Tempo follows the tempo and Open... comes first in File Tempo.
TEST_F(DesktopTest, TabFollowsTheReadingOrderOfEachPanel) {
  const struct {
    uint32 module;
    std::vector<const char*> first;  // the first stops of Tab, from the focus
  } starts[] = {
      {codes::kNoteLengthModule,
       {"BpmTextControl", "TapTempoButton", "SingleRadio", "SendClockCheckBox", "FollowClockCheckBox",
        "MidiTapMenuField", "DotHalfTextControl"}},
      {codes::kFileTempoModule, {"FileTempoOpenButton", "FileTempoDetectedTextControl", "FileTempoHalveButton"}},
  };
  for (const auto& start : starts) {
    Switch(start.module);
    std::vector<QWidget*> tabbed = {WidgetOf(window_)->focusWidget()};
    for (size_t i = 1; i < start.first.size(); ++i) {
      QTest::keyClick(tabbed.back(), Qt::Key_Tab);
      tabbed.push_back(WidgetOf(window_)->focusWidget());
    }
    for (size_t i = 0; i < start.first.size(); ++i) EXPECT_EQ(tabbed[i], Widget(start.first[i])) << start.first[i];
  }
  // The panels laid out in rows (the others read down their columns), from their first row on
  // to the end of the panel: Note Length's lengths below its columns of tempo, tap and clock
  // controls.
  for (const auto& [module, first] : {std::pair{codes::kNoteLengthModule, "DotHalfTextControl"},
                                      std::pair{codes::kFileTempoModule, "FileTempoOpenButton"}}) {
    Switch(module);
    QWidget* module_start = WidgetOf(window_)->focusWidget();
    Widget(first)->setFocus();
    std::vector<QWidget*> tabbed = {WidgetOf(window_)->focusWidget()};
    for (int i = 0; i < 40; ++i) {
      QTest::keyClick(tabbed.back(), Qt::Key_Tab);
      QWidget* next = WidgetOf(window_)->focusWidget();
      if (next == tabbed.front() || next == module_start) break;
      tabbed.push_back(next);
    }
    EXPECT_GE(tabbed.size(), 10u);
    for (size_t i = 1; i < tabbed.size(); ++i)
      EXPECT_TRUE(ReadsBefore(tabbed[i - 1], tabbed[i]))
          << tabbed[i - 1]->objectName().toStdString() << " before " << tabbed[i]->objectName().toStdString();
  }
}

// Typing over what a field showed: after a module switch, a Tab or a first click the whole text
// is selected, so that 90 typed into a field that shows 120 reads 90, not 12090.
TEST_F(DesktopTest, AFieldThatTakesTheFocusSelectsItsWholeText) {
  for (const ModuleRow& module : ModuleTable()) {
    Switch(module.code);
    auto* edit = qobject_cast<QLineEdit*>(Widget(module.first_input));
    if (edit == nullptr) continue;
    edit->setText("120");
    Switch(module.code == codes::kDelayModule ? codes::kNoteLengthModule : codes::kDelayModule);
    Switch(module.code);
    ASSERT_EQ(WidgetOf(window_)->focusWidget(), edit) << module.panel_name;
    QTest::keyClicks(edit, "90");
    EXPECT_EQ(edit->text(), "90") << module.panel_name;
  }

  Switch(codes::kDelayModule);
  auto* tempo = qobject_cast<QLineEdit*>(Widget("DelayBpmTextControl"));
  auto* frequency = qobject_cast<QLineEdit*>(Widget("DelayFreqTextControl"));
  frequency->setText("4.0");
  QTest::keyClick(tempo, Qt::Key_Tab);
  ASSERT_EQ(WidgetOf(window_)->focusWidget(), frequency);
  EXPECT_EQ(frequency->selectedText(), "4.0");

  tempo->setText("128");
  QTest::mouseClick(tempo, Qt::LeftButton, {}, QPoint(10, tempo->height() / 2));
  ASSERT_EQ(WidgetOf(window_)->focusWidget(), tempo);
  EXPECT_EQ(tempo->selectedText(), "128") << "the first click";
  QTest::mouseClick(tempo, Qt::LeftButton, {}, QPoint(10, tempo->height() / 2));
  EXPECT_EQ(tempo->selectedText(), "") << "a second click places the cursor";
}

// Return presses a focused button as Space does.
TEST_F(DesktopTest, ReturnAndSpacePressAFocusedButton) {
  SetTestClock(3600'000'000);
  auto* tap = qobject_cast<QPushButton*>(Widget("TapTempoButton"));
  tap->setFocus();
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    Enter("BpmTextControl", "60");
    RunUntilIdle();
    for (int i = 0; i < 2; ++i) {
      AdvanceTestClock(500'000);
      QTest::keyClick(tap, key);
      RunUntilIdle();
    }
    EXPECT_EQ(Text("BpmTextControl"), "120.00") << QKeySequence(key).toString().toStdString();
  }
  UseRealClock();
}

// Counts the pixels of the focus ring's colour around the edge of a control.
int RingPixels(QWidget* widget) {
  const QImage picture = widget->grab().toImage();
  int ring = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const bool edge = x < 2 || y < 2 || x >= picture.width() - 2 || y >= picture.height() - 2;
      if (edge && picture.pixelColor(x, y) == QColor(0, 60, 170)) ++ring;
    }
  return ring;
}

double Luminance(const QColor& color) {
  auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// Every kind of control shows a ring two pixels wide all round it while it has the focus, in a
// colour that stands out at least 3:1 against the panel, and none without it.
TEST_F(DesktopTest, TheFocusIsDrawnAsATwoPixelRingOnEveryControl) {
  const struct {
    uint32 module;
    const char* control;
  } controls[] = {
      {codes::kNoteLengthModule, "BpmTextControl"},
      {codes::kNoteLengthModule, "TapTempoButton"},
      {codes::kNoteLengthModule, "SingleRadio"},
      {codes::kLoopModule, "LoopMenuField"},
      {codes::kLoopModule, "StereoRadio"},
      {codes::kFrequencyModule, "FreqMenuField"},
      {codes::kFileTempoModule, "FileTempoOpenButton"},
  };
  QWidget* top = WidgetOf(window_);
  top->activateWindow();
  QApplication::setActiveWindow(top);
  for (const auto& c : controls) {
    Switch(c.module);
    QWidget* widget = Widget(c.control);
    widget->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(widget->hasFocus()) << c.control;
    const int perimeter = 2 * (2 * widget->width() + 2 * widget->height()) - 16;
    EXPECT_GE(RingPixels(widget), perimeter * 9 / 10) << c.control;
    widget->clearFocus();
    EXPECT_EQ(RingPixels(widget), 0) << c.control;
  }
  // Before its window is active the field that is to get the focus shows the ring already: the
  // window's first frame is the one it keeps.
  Switch(codes::kNoteLengthModule);
  QApplication::setActiveWindow(nullptr);
  ASSERT_FALSE(Widget("BpmTextControl")->hasFocus());
  ASSERT_EQ(top->focusWidget(), Widget("BpmTextControl"));
  EXPECT_GT(RingPixels(Widget("BpmTextControl")), 300);

  const double panel = Luminance(QColor(220, 220, 220)), ring = Luminance(QColor(0, 60, 170));
  EXPECT_GE((panel + 0.05) / (ring + 0.05), 3.0);
}

TEST_F(DesktopTest, MenusOpenWithF10AndAltLettersUnderlinedOnlyWhileAltIsHeld) {
  QWidget* top = WidgetOf(window_);
  top->activateWindow();
  // Shortcuts are matched for the active window, so the window is made active here and not left to
  // a window manager.
  QApplication::setActiveWindow(top);
  QMenuBar* bar = MenuBar();
  QStringList titles;
  for (QAction* menu : bar->actions()) titles << menu->text();
  EXPECT_EQ(titles, (QStringList{"&File", "&Modules", "&Port"}));

  const struct {
    QKeyCombination keys;
    int menu;
  } openings[] = {{QKeyCombination(Qt::Key_F10), 0}, {Qt::ALT | Qt::Key_M, 1}, {Qt::ALT | Qt::Key_F, 0}};
  for (const auto& opening : openings) {
    QTest::keyClick(Widget("BpmTextControl"), opening.keys.key(), opening.keys.keyboardModifiers());
    EXPECT_EQ(QApplication::activePopupWidget(), bar->actions()[opening.menu]->menu())
        << titles[opening.menu].toStdString();
    // An open popup takes the keys, so it has to be closed before the next opening is tried. The
    // condition keeps Esc from being sent to a null widget when no menu opened.
    if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }

  auto underlined = [bar] { return bar->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, bar) != 0; };
  const QImage plain = bar->grab().toImage();
  EXPECT_FALSE(underlined());
  // Pressed and not released, so Alt counts as held through both checks. The style hint alone
  // would not show that the bar was drawn again, hence the comparison of pictures.
  QTest::keyPress(Widget("BpmTextControl"), Qt::Key_Alt);
  EXPECT_TRUE(underlined());
  EXPECT_NE(bar->grab().toImage(), plain) << "no letter underlined while Alt is held";
  QTest::keyRelease(Widget("BpmTextControl"), Qt::Key_Alt);
  EXPECT_FALSE(underlined());
  EXPECT_EQ(bar->grab().toImage(), plain);
}

// The 128 notes are far more than a screen holds: the pop-up stays on the screen and scrolls,
// and the keys reach both ends.
TEST_F(DesktopTest, TheNotePopUpFitsTheScreenAndScrollsToBothEnds) {
  Switch(codes::kFrequencyModule);
  QWidget* top = WidgetOf(window_);
  top->activateWindow();
  QApplication::setActiveWindow(top);
  auto* field = qobject_cast<QPushButton*>(Widget("FreqMenuField"));
  // Space or Return opens it; the button runs the menu in a loop of its own, so it is looked at
  // from inside that loop.
  for (Qt::Key opening : {Qt::Key_Space, Qt::Key_Return}) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      seen = true;
      const QRect screen = menu->screen()->availableGeometry();
      EXPECT_TRUE(screen.contains(menu->geometry())) << menu->geometry().height() << " high on " << screen.height();
      EXPECT_EQ(menu->actions().size(), 128);
      for (Qt::Key end : {Qt::Key_End, Qt::Key_Home}) {
        QTest::keyClick(menu, end);
        QAction* active = menu->activeAction();
        if (active == nullptr) {
          ADD_FAILURE() << "no item reached";  // not an assertion: the menu must still close
          continue;
        }
        EXPECT_TRUE(menu->rect().contains(menu->actionGeometry(active))) << active->text().toStdString();
      }
      menu->close();
    });
    QTest::keyClick(field, opening);
    EXPECT_TRUE(seen) << QKeySequence(opening).toString().toStdString();
  }
}

TEST_F(DesktopTest, EscHidesTheAboutBox) {
  window_->PostMessage(codes::kAbout);
  RunUntilIdle();
  AboutBoxWindow* about = app_->AboutWindow();
  ASSERT_FALSE(about->IsHidden());
  QWidget* focused = WidgetOf(about)->focusWidget();
  ASSERT_NE(focused, nullptr);
  QTest::keyClick(focused, Qt::Key_A);
  RunUntilIdle();
  EXPECT_FALSE(about->IsHidden());
  // It has no close box, and command + W does not close it either.
  const int32 windows = app_->CountWindows();
  WidgetOf(about)->activateWindow();
  QApplication::setActiveWindow(WidgetOf(about));
  QTest::keyClick(focused, Qt::Key_W, Qt::ControlModifier);
  RunUntilIdle();
  ASSERT_EQ(app_->CountWindows(), windows);
  EXPECT_EQ(app_->AboutWindow(), about);
  QTest::keyClick(focused, Qt::Key_Escape);
  RunUntilIdle();
  EXPECT_TRUE(about->IsHidden());
}

TEST_F(DesktopTest, SelectedTextShowsTheFieldsColoursSwapped) {
  auto* edit = static_cast<QLineEdit*>(Widget("BpmTextControl"));
  EXPECT_EQ(edit->palette().color(QPalette::Highlight), QColor(255, 202, 0));
  EXPECT_EQ(edit->palette().color(QPalette::HighlightedText), QColor(0, 0, 0));
  edit->setText("888888");
  edit->selectAll();
  const QImage picture = edit->grab().toImage();
  int amber = 0, other = 0;
  for (int y = 4; y < picture.height() - 4; ++y)
    for (int x = 4; x < picture.width() - 4; ++x) {
      const QColor pixel = picture.pixelColor(x, y);
      // With the colours swapped, amber is the background of the selection. Its green of 202 lies
      // below the bound of 220, so amber does not count as other, while a selection in pure green
      // (0, 255, 0) does.
      if (pixel == QColor(255, 202, 0))
        ++amber;
      else if (pixel.green() > 220 && pixel.red() < 100)
        ++other;
    }
  EXPECT_GT(amber, 50);
  EXPECT_EQ(other, 0) << "green selection pixels";
}

}  // namespace
