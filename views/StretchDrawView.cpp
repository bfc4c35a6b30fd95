/*
 * Draws the Time Stretch panel, the tiled frame first because it would cover the rest, and the
 * title after the labels because it changes the font they use.
 */
#include "views/StretchDrawView.h"

#include "views/PanelBorders.h"

namespace {
constexpr PanelText kTexts[] = {
    {"Original Tempo", {20, 70}}, {"BPM", {105, 90}},       {"Target Tempo", {20, 140}},
    {"BPM", {105, 160}},          {"Stretch =", {20, 250}}, {"%", {200, 250}},
};
}  // namespace

StretchDrawView::StretchDrawView(BRect frame, const char* name) : PanelView(frame, name, "Time Stretch Calc", kTexts) {}

void StretchDrawView::Draw(BRect) {
  DrawFrame(Background<StretchDrawView>(), 2);
  DrawLabels();
  DrawTitle();
  StrokeLines(kResultRowBorder);
}
