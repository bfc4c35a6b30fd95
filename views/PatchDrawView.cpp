#include "views/PatchDrawView.h"

#include "views/PanelBorders.h"

namespace {
constexpr PanelText kTexts[] = {{"MIDI #", {20, 70}}, {"Octal", {20, 170}}, {"Channel", {180, 170}}};
// The ranges of the zero-based and the one-based field, and the bank select below them.
constexpr PanelText kCaptions[] = {
    {"0 based, 0-127", {20, 100}}, {"1 based, 1-128", {180, 100}}, {"Bank MSB", {20, 255}}, {"Bank LSB", {180, 255}}};
}  // namespace

PatchDrawView::PatchDrawView(BRect frame, const char* name)
    : PanelView(frame, name, "Patch Change Calc", kTexts, kCaptions) {}

void PatchDrawView::Draw(BRect) {
  DrawFrame(Background<PatchDrawView>(), 2);
  DrawLabels();
  StrokeLines(kShortBorder);
  StrokeLines(kLowerBox);
  DrawTitle();
}
