#include "views/FileTempoDrawView.h"

namespace {
constexpr PanelText kTexts[] = {
    {"Detected", {20, 122}},
    {"Range", {20, 150}},
    {"# of Bars", {20, 188}},
    {"BPM", {200, 188}},
};
// Between and after the two range fields.
constexpr PanelText kCaptions[] = {{"to", {176, 148}}, {"BPM", {258, 148}}};
// A box from the right end of the title box down to the buttons, with a line under the file's
// facts and one above the loop reading.
constexpr PanelLine kBorder[] = {
    {{301, 40}, {410, 40}}, {{410, 40}, {410, 275}}, {{410, 275}, {10, 275}},
    {{10, 275}, {10, 40}},  {{10, 98}, {410, 98}},   {{10, 162}, {410, 162}},
};
}  // namespace

FileTempoDrawView::FileTempoDrawView(BRect frame, const char* name)
    : PanelView(frame, name, "File Tempo Calc", kTexts, kCaptions) {}

void FileTempoDrawView::Draw(BRect) {
  DrawFrame(Background<FileTempoDrawView>(), 2);
  DrawLabels();
  StrokeLines(kBorder);
  DrawTitle();
}
