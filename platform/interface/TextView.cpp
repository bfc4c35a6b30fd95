#include "platform/interface/TextView.h"

#include <QLineEdit>
#include <QPalette>

#include "platform/interface/ViewWidget.h"

using platform::ToQColor;

namespace {
rgb_color FromQColor(const QColor& color) {
  return {uint8(color.red()), uint8(color.green()), uint8(color.blue()), uint8(color.alpha())};
}

void SetRole(QLineEdit* edit, QPalette::ColorRole role, rgb_color color) {
  QPalette palette = edit->palette();
  palette.setColor(role, ToQColor(color));
  edit->setPalette(palette);
}

// Selected text shows the box's own colours swapped, not the desktop's highlight.
void ShowSelectionInverted(QLineEdit* edit) {
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Highlight, palette.color(QPalette::Text));
  palette.setColor(QPalette::HighlightedText, palette.color(QPalette::Base));
  edit->setPalette(palette);
}
}  // namespace

void BTextView::SetViewColor(rgb_color color) {
  SetRole(edit_, QPalette::Base, color);
  SetRole(edit_, QPalette::Window, color);
  ShowSelectionInverted(edit_);
}

rgb_color BTextView::ViewColor() const { return FromQColor(edit_->palette().color(QPalette::Base)); }

void BTextView::SetHighColor(rgb_color color) { high_ = color; }

void BTextView::SetLowColor(rgb_color color) { low_ = color; }

void BTextView::SetFontAndColor(const BFont* font, uint32 properties, const rgb_color* color) {
  if (font != nullptr) {
    font_.CopyFrom(*font, properties);
    edit_->setFont(platform::ToQFont(font_));
  }
  if (color != nullptr) {
    SetRole(edit_, QPalette::Text, *color);
    ShowSelectionInverted(edit_);
  }
}

void BTextView::GetFontAndColor(BFont* font, rgb_color* color) const {
  if (font != nullptr) *font = font_;
  if (color != nullptr) *color = FromQColor(edit_->palette().color(QPalette::Text));
}
