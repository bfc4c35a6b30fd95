#include "views/FreqDrawView.h"

#include "views/PanelBorders.h"

namespace {
constexpr PanelText kTexts[] = {{"MIDI/Note", {20, 65}}, {"Fundamental", {190, 65}}, {"Overtones", {30, 120}}};
// The seven overtone fields; the free overtone's index field stands where an eighth would. The
// second column's captions end short of the fields at 220.
constexpr float kSecondColumnRoom = 52;
constexpr PanelText kCaptions[] = {
    {"First", {20, 145}},
    {"Second", {20, 170}},
    {"Third", {20, 195}},
    {"Fourth", {20, 220}},
    {"Fifth", {165, 145}, kSecondColumnRoom},
    {"Sixth", {165, 170}, kSecondColumnRoom},
    {"Seventh", {165, 195}, kSecondColumnRoom},
    {"A4 Reference", {20, 268}},
    {"Hz", {240, 268}},
};
// Up to the heading "Overtones" from the left and from the right.
constexpr PanelLine kHeadingLines[] = {{{10, 115}, {23, 115}}, {{320, 115}, {135, 115}}};
}  // namespace

FreqDrawView::FreqDrawView(BRect frame, const char* name)
    : PanelView(frame, name, "Note Frequency Calc", kTexts, kCaptions) {}

void FreqDrawView::Draw(BRect) {
  DrawFrame(Background<FreqDrawView>(), 2);
  DrawLabels();
  StrokeLines(kShortBorder);
  StrokeLines(kLowerBox);
  StrokeLines(kHeadingLines);
  DrawTitle();
}
