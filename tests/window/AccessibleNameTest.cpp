/*
 * Checks the names that Qt's accessibility layer reports for the views of the calculator window.
 * One test walks the whole view tree, picks out the panels and, inside each, demands a name for
 * every control that no other control of that panel has. The other looks up chosen views by their
 * internal names and compares the exact wording. Both read names through the same helper, so they
 * see what an assistive tool would be given and not the view's own label.
 */
#include <QAccessible>
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/interface/Control.h"
#include "platform/interface/MenuField.h"
#include "tests/window/WindowFixture.h"
#include "views/PanelView.h"
#include "window/ModuleTable.h"

namespace {

// A view without an accessible interface yields an empty string, so it fails the callers' checks
// instead of crashing them.
QString AccessibleName(const BView* view) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(WidgetOf(view));
  return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

// Depth first, the view itself before its children; a visitor that returns early skips only that
// view, and its children are still visited.
void ForEachView(BView* view, const std::function<void(BView*)>& visit) {
  visit(view);
  for (int32 i = 0; i < view->CountChildren(); ++i) ForEachView(view->ChildAt(i), visit);
}

// Null when no row has that panel name; the pointer otherwise refers into the module table itself.
const ModuleRow* ModuleOfPanel(const std::string& panel) {
  for (const ModuleRow& row : ModuleTable())
    if (row.panel_name == panel) return &row;
  return nullptr;
}

using AccessibleNameTest = WindowFixture;

// A screen reader names every control, and no two controls of a panel alike.
TEST_F(AccessibleNameTest, EveryControlOfEveryPanelHasANameOfItsOwn) {
  ShowEveryModule();
  int panels = 0;
  ForEachView(window_->FindView("MainMenuView"), [&](BView* view) {
    auto* panel = dynamic_cast<PanelView*>(view);
    if (panel == nullptr) return;
    ++panels;
    EXPECT_FALSE(AccessibleName(panel).isEmpty()) << panel->Name();
    // A fresh set for each panel: two panels may share a name, two controls of one panel may not.
    QSet<QString> names;
    bool first_input_named = false;
    ForEachView(panel, [&](BView* control) {
      // Labels, boxes and the panel itself, which the inner walk visits first, drop out here.
      if (dynamic_cast<BControl*>(control) == nullptr && dynamic_cast<BMenuField*>(control) == nullptr) return;
      const ModuleRow* module = ModuleOfPanel(panel->Name());
      // Once true it stays true; a panel missing from the table leaves it false, which fails the
      // expectation after the walk.
      first_input_named |= module != nullptr && std::string(control->Name()) == module->first_input;
      const QString name = AccessibleName(control);
      EXPECT_FALSE(name.trimmed().isEmpty()) << control->Name();
      EXPECT_FALSE(names.contains(name)) << control->Name() << " is called " << name.toStdString() << " too";
      names.insert(name);
    });
    // The walk reached the module's controls: its first input among them.
    EXPECT_TRUE(first_input_named) << panel->Name();
  });
  // Without this count, a walk that found no panels would pass with nothing checked.
  EXPECT_EQ(size_t(panels), ModuleTable().size());
}

// The words of the panel beside or above each control, or what its glyph stands for.
TEST_F(AccessibleNameTest, ControlsAreCalledByTheirLabels) {
  const struct {
    const char* view;
    const char* name;
  } kCases[] = {
      {"NoteLengthDrawView", "Note Length Calc"},
      {"BpmTextControl", "Tempo"},
      {"WholeTextControl", "Whole"},
      {"DotQuarterTextControl", "Dotted quarter"},
      {"TriSixtyfourthTextControl", "Triplet sixty-fourth"},
      {"MeanRadio", "Round with Last Value"},
      {"TapTempoButton", "Tap Tempo"},
      {"DelayFreqTextControl", "Beat Frequency"},
      {"StretchTargTextControl", "Target Tempo"},
      {"LoopMenuField", "Sample Rate"},
      {"LoopSamplesTextControl", "Samples"},
      {"BarDown", "One bar less"},
      {"AttributeButton", "Write BPM Attribute"},
      {"Minute2TextControl", "Minutes, second time code"},
      {"Frame3TextControl", "Frames, result"},
      {"SubRadio", "Subtract"},
      {"OctTextControl", "Octal"},
      {"FreqMenuField", "MIDI note"},
      {"7thOvertoneTextControl", "Seventh overtone"},
      {"FileTempoDrawView", "File Tempo Calc"},
      {"FileTempoOpenButton", "Open audio file"},
      {"FileTempoDetectedTextControl", "Detected"},
      {"FileTempoRangeHighTextControl", "Range to"},
      {"FileTempoBpmTextControl", "Loop BPM"},
      {"FileTempoToLoopButton", "To Loop/Sample"},
  };
  for (const auto& test : kCases) {
    BView* view = window_->FindView(test.view);
    // A missing view ends the test here, before its name is read; a wrong name is only recorded,
    // and the remaining cases still run.
    ASSERT_NE(view, nullptr) << test.view;
    EXPECT_EQ(AccessibleName(view).toStdString(), test.name) << test.view;
  }
}

}  // namespace
