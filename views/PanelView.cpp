#include "views/PanelView.h"

namespace {
constexpr rgb_color kPanelColor = {220, 220, 220, 255};
}  // namespace

PanelView::PanelView(BRect frame, const char* name) : BView(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW) {}

void PanelView::AttachedToWindow() {
  SetFont(be_fixed_font, B_FONT_ALL);
  SetFontSize(18);
  SetViewColor(kPanelColor);
}
