#include "views/NoteLengthDrawView.h"

namespace {

constexpr PanelText kTexts[] = {
    {"Tempo", {20, 60}},
    {"BPM", {105, 80}},
    {"Note Length in ms.", {35, 110}},
    {"Tap Tempo Mode", {320, 47}},
};
// Captions of the tap-mode radio buttons.
constexpr PanelText kCaptions[] = {
    {"Single Interval", {330, 67}}, {"Round w/ Last Value", {330, 87}}, {"Average", {530, 67}}};

// An upper box around the tempo and the tap controls, and a lower one around the note lengths,
// open where "Note Length in ms." stands on its top edge.
constexpr PanelLine kFrameLines[] = {
    {{301, 25}, {500, 25}}, {{500, 25}, {500, 105}}, {{10, 40}, {10, 105}},    {{25, 105}, {10, 105}},
    {{500, 25}, {722, 25}}, {{722, 25}, {722, 105}},  // the box of the average and the clock
    {{10, 105}, {10, 290}}, {{10, 290}, {722, 290}}, {{722, 290}, {722, 105}}, {{722, 105}, {240, 105}},
};

// A note value's column, by the left edge of its head.
struct NoteValue {
  float head_left;
  bool whole;  // no stem, and only in the straight row
  bool filled;
  int flags;
};
constexpr NoteValue kNoteValues[] = {
    {20, true, false, 0},  {120, false, false, 0}, {220, false, true, 0}, {320, false, true, 1},
    {420, false, true, 2}, {520, false, true, 3},  {620, false, true, 4},
};

enum class Mark { kNone, kDot, kTripletFigure };
// A row of glyphs, beside the fields of one kind.
struct NoteRow {
  float head_top;
  float stem_bottom;
  Mark mark;
};
constexpr NoteRow kRows[] = {{203, 207, Mark::kNone}, {147, 150, Mark::kDot}, {260, 263, Mark::kTripletFigure}};

constexpr float kHeadWidth = 12;
constexpr float kHeadHeight = 7;
constexpr float kStemLength = 30;
// Each flag runs down and right from the stem; every further one starts lower.
constexpr BPoint kFlagRun(8, 8);
constexpr float kFlagSpacing = 5;
// Right of the head and the stem of the dotted row, clear of the field beside it; above the stem
// of the triplet row.
constexpr BRect kDot(15, 149, 17, 151);
constexpr BPoint kTripletFigure(8, 230);

// In the order head, fill, dot or figure, stem, flags from the top one down.
void DrawGlyph(BView* view, const NoteValue& value, const NoteRow& row) {
  float x = value.head_left;
  BRect head(x, row.head_top, x + kHeadWidth, row.head_top + kHeadHeight);
  view->StrokeEllipse(head);
  if (value.filled) view->FillEllipse(head);
  if (row.mark == Mark::kDot) {
    view->FillEllipse(BRect(x + kDot.left, kDot.top, x + kDot.right, kDot.bottom));
  } else if (row.mark == Mark::kTripletFigure) {
    view->SetFont(be_fixed_font, B_FONT_ALL);
    view->SetFontSize(14);
    view->MovePenTo(x + kTripletFigure.x, kTripletFigure.y);
    view->DrawString("3");
  }
  if (value.whole) return;
  BPoint stem_top(x + kHeadWidth, row.stem_bottom - kStemLength);
  view->StrokeLine(BPoint(stem_top.x, row.stem_bottom), stem_top);
  for (int flag = 0; flag < value.flags; ++flag) {
    BPoint start(stem_top.x, stem_top.y + kFlagSpacing * float(flag));
    view->StrokeLine(start, BPoint(start.x + kFlagRun.x, start.y + kFlagRun.y));
  }
}

}  // namespace

NoteLengthDrawView::NoteLengthDrawView(BRect frame, const char* name)
    : PanelView(frame, name, "Note Length Calc", kTexts, kCaptions) {}

void NoteLengthDrawView::Draw(BRect) {
  DrawFrame(Background<NoteLengthDrawView>(), 3);
  DrawLabels();
  StrokeLines(kFrameLines);

  SetPenSize(2);
  for (const NoteValue& value : kNoteValues)
    for (const NoteRow& row : kRows)
      if (!value.whole || row.mark == Mark::kNone) DrawGlyph(this, value, row);

  DrawTitle();
}
