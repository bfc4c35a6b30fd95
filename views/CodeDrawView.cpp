#include "views/CodeDrawView.h"

#include "views/PanelBorders.h"

namespace {
constexpr PanelText kTexts[] = {{"Time Code Format", {20, 60}}};
// Captions of the two operation radio buttons.
constexpr PanelText kCaptions[] = {{"Add", {240, 67}}, {"Subtract", {240, 87}}};
// In the gaps between the four fields of each row, column by column.
constexpr PanelText kColons[] = {
    {":", {145, 161}}, {":", {145, 201}}, {":", {145, 251}}, {":", {185, 161}}, {":", {185, 201}},
    {":", {185, 251}}, {":", {225, 161}}, {":", {225, 201}}, {":", {225, 251}},
};
// Under the second operand, above the result.
constexpr PanelLine kSumLine[] = {{{100, 224}, {270, 224}}};
// Between the format menu and the operation.
constexpr PanelLine kDivider[] = {{{205, 40}, {205, 105}}};
}  // namespace

CodeDrawView::CodeDrawView(BRect frame, const char* name)
    : PanelView(frame, name, "Time Code Calc", kTexts, kCaptions) {}

void CodeDrawView::Draw(BRect) {
  DrawFrame(Background<CodeDrawView>(), 2);
  DrawLabels();
  SetFont(be_bold_font, B_FONT_ALL);
  SetFontSize(18);
  DrawTexts(kColons);
  StrokeLines(kSumLine);
  StrokeLines(kTwoBoxBorder);
  StrokeLines(kDivider);
  DrawTitle();
}
