#include "views/PatchDrawView.h"

#include "views/PanelBorders.h"

namespace {
constexpr PanelText kTexts[] = {{"MIDI #", {20, 70}}, {"Octal", {20, 170}}};
// The ranges of the zero-based and the one-based field.
constexpr PanelText kSmallTexts[] = {{"0 based, 0-127", {20, 100}}, {"1 based, 1-128", {180, 100}}};
}  // namespace

void PatchDrawView::Draw(BRect) {
  DrawFrame(Background<PatchDrawView>(), 2);
  DrawTexts(kTexts);
  SetFontSize(14);
  DrawTexts(kSmallTexts);
  StrokeLines(kShortBorder);
  DrawTitle("Patch Change Calc");
}
