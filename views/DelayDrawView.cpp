/*
 * Paints Delay Calc's panel: captions and title go to PanelView once, and each Draw lays down
 * background, labels, title and the result row's border.
 */
#include "views/DelayDrawView.h"

#include "views/PanelBorders.h"

namespace {
constexpr PanelText kTexts[] = {
    {"Tempo", {20, 70}},     {"BPM", {105, 90}},  {"Beat Frequency", {20, 140}},
    {"Delay  =", {20, 250}}, {"ms.", {200, 250}},
};
}  // namespace

DelayDrawView::DelayDrawView(BRect frame, const char* name) : PanelView(frame, name, "Delay Calc", kTexts) {}

void DelayDrawView::Draw(BRect) {
  DrawFrame(Background<DelayDrawView>(), 2);
  DrawLabels();
  DrawTitle();
  StrokeLines(kResultRowBorder);
}
