#include "views/LoopDrawView.h"

#include "views/PanelBorders.h"

namespace {
constexpr PanelText kTexts[] = {
    {"Wave Format", {20, 60}}, {"# of Bars", {20, 130}}, {"BPM", {250, 140}},
    {"Samples", {205, 180}},   {"Bytes", {227, 222}},    {"Seconds", {205, 265}},
};
// Captions of the sample-rate menu and the two channel radio buttons.
constexpr PanelText kCaptions[] = {{"Sample Rate", {20, 81}}, {"Stereo", {225, 72}}, {"Mono", {225, 92}}};
// Between the import controls and the length fields.
constexpr PanelLine kDivider[] = {{{195, 105}, {195, 290}}};
}  // namespace

LoopDrawView::LoopDrawView(BRect frame, const char* name)
    : PanelView(frame, name, "Loop/Sample Calc", kTexts, kCaptions) {}

void LoopDrawView::Draw(BRect) {
  DrawFrame(Background<LoopDrawView>(), 2);
  DrawLabels();
  StrokeLines(kTwoBoxBorder);
  StrokeLines(kDivider);
  DrawTitle();
}
