#include <QWidget>

#include "calc/NoteTable.h"
#include "tests/window/WindowFixture.h"
#include "window/ModuleTable.h"
#include "window/loop/LoopModule.h"

namespace {

using ModuleBuildTest = WindowFixture;

// The panels in the order of the "Modules" menu.
const char* Panel(size_t m) { return ModuleTable()[m].panel_name; }

int32 ControlsOf(BWindow* window, const char* panel) { return window->FindView(panel)->CountChildren(); }

// A window opens with the controls of Note Length Calc only; each other module gets its own the
// first time it shows, keeps them, and takes the focus into its first input as the first one does.
TEST_F(ModuleBuildTest, EachModuleGetsItsControlsWhenFirstShown) {
  EXPECT_GT(ControlsOf(window_, Panel(0)), 0);
  for (size_t m = 1; m < ModuleTable().size(); ++m) EXPECT_EQ(ControlsOf(window_, Panel(m)), 0) << Panel(m);

  BMenu* modules = window_->KeyMenuBar()->SubmenuAt(1);
  std::vector<int32> built;
  for (int32 m = 0; m < modules->CountItems(); ++m) {
    modules->ItemAt(m)->Invoke();
    RunUntilIdle();
    built.push_back(ControlsOf(window_, Panel(size_t(m))));
    EXPECT_GT(built.back(), 0) << Panel(size_t(m));
    QWidget* focused = WidgetOf(window_)->focusWidget();
    ASSERT_NE(focused, nullptr) << Panel(size_t(m));
    EXPECT_EQ(focused->parentWidget(), WidgetOf(window_->FindView(Panel(size_t(m))))) << Panel(size_t(m));
  }
  for (int32 m = 0; m < modules->CountItems(); ++m) {
    modules->ItemAt(m)->Invoke();
    RunUntilIdle();
    EXPECT_EQ(ControlsOf(window_, Panel(size_t(m))), built[size_t(m)]) << Panel(size_t(m));
  }
}

// A message for a module that has not been shown yet (from a MIDI keyboard, another module or a
// shortcut) finds its controls built, and they show what it set once the module shows.
TEST_F(ModuleBuildTest, AMessageForAModuleNotShownYetReachesItsControls) {
  const struct {
    uint32 code;
    const char* module;
    const char* field;
    const char* shows;
  } kCases[] = {
      {codes::kBarUp, "Loop/Sample Calc", "LoopBarsTextControl", "2"},
      {calc::NoteTable()[69].code, "Note Frequency Calc", "NoteFreqTextControl", "440.00"},
  };
  for (const auto& sent : kCases) {
    window_->PostMessage(sent.code);
    RunUntilIdle();
    MenuItem(sent.module)->Invoke();
    RunUntilIdle();
    EXPECT_EQ(Text(sent.field), sent.shows) << sent.module;
  }
}

// A test that looks a control up by its name finds it whether its module has been shown or not.
TEST_F(ModuleBuildTest, FindViewBuildsTheModulesNotShownYet) {
  EXPECT_EQ(ControlsOf(window_, "CodeDrawView"), 0);
  EXPECT_NE(window_->FindView("Hour1TextControl"), nullptr);
  for (const ModuleRow& row : ModuleTable()) EXPECT_GT(ControlsOf(window_, row.panel_name), 0) << row.panel_name;
  EXPECT_EQ(window_->FindView("NoSuchView"), nullptr);
}

}  // namespace
