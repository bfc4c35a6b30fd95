#include "platform/interface/StringView.h"

#include <QAccessible>
#include <QFontMetricsF>

#include "platform/interface/ViewWidget.h"

BStringView::BStringView(BRect frame, const char* name, const char* text, uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags), text_(text ? text : "") {
  SetFont(be_plain_font);
  SetViewColor(B_TRANSPARENT_COLOR);
}

void BStringView::SetText(const char* text) {
  text_ = text ? text : "";
  Invalidate();
  // Its text is its accessible name, unless it was given one.
  QAccessibleEvent changed(Widget(), QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

void BStringView::SetAlignment(alignment align) {
  alignment_ = align;
  Invalidate();
}

void BStringView::Draw(BRect) {
  BFont font;
  GetFont(&font);
  QFontMetricsF metrics(platform::ToQFont(font));
  float width = StringWidth(Text());
  float x = 0;
  if (alignment_ == B_ALIGN_RIGHT) x = Bounds().Width() + 1 - width;
  if (alignment_ == B_ALIGN_CENTER) x = (Bounds().Width() + 1 - width) / 2;
  // The text sits on a baseline that centres its ascent and descent in the frame.
  float baseline = (Bounds().Height() + 1 + float(metrics.ascent() - metrics.descent())) / 2;
  MovePenTo(BPoint(x, baseline));
  DrawString(Text());
}
