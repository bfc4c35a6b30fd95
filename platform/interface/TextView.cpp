/*
 * Keeps the view and text colours in the line edit's palette, where the getters read them back, so
 * there is no second copy to hold in step. The font is kept in font_ and pushed to the widget on
 * change. High and low colour are stored without touching the widget.
 */
#include "platform/interface/TextView.h"

#include <QLineEdit>
#include <QPalette>
#include <initializer_list>

#include "platform/interface/ViewWidget.h"

using platform::ToQColor;

namespace {
rgb_color FromQColor(const QColor& color) {
  return {uint8(color.red()), uint8(color.green()), uint8(color.blue()), uint8(color.alpha())};
}

// Sets the colours of ROLES to COLOR in one palette change; selected text then shows the box's
// own colours swapped, not the desktop's highlight.
void SetRoles(QLineEdit* edit, std::initializer_list<QPalette::ColorRole> roles, rgb_color color) {
  QPalette palette = edit->palette();
  for (QPalette::ColorRole role : roles) palette.setColor(role, ToQColor(color));
  // Must follow the loop to pick up the new colours: white text on a blue base gives a white
  // selection with blue text.
  palette.setColor(QPalette::Highlight, palette.color(QPalette::Text));
  palette.setColor(QPalette::HighlightedText, palette.color(QPalette::Base));
  edit->setPalette(palette);
}
}  // namespace

// Base is the fill behind the text and the role that ViewColor reads.
void BTextView::SetViewColor(rgb_color color) { SetRoles(edit_, {QPalette::Base, QPalette::Window}, color); }

rgb_color BTextView::ViewColor() const { return FromQColor(edit_->palette().color(QPalette::Base)); }

void BTextView::SetHighColor(rgb_color color) { high_ = color; }

void BTextView::SetLowColor(rgb_color color) { low_ = color; }

void BTextView::SetFontAndColor(const BFont* font, uint32 properties, const rgb_color* color) {
  // Font and colour are independent; a null pointer leaves that part as it was.
  if (font != nullptr) {
    font_.CopyFrom(*font, properties);
    edit_->setFont(platform::ToQFont(font_));
  }
  if (color != nullptr) SetRoles(edit_, {QPalette::Text}, *color);
}

void BTextView::GetFontAndColor(BFont* font, rgb_color* color) const {
  if (font != nullptr) *font = font_;
  if (color != nullptr) *color = FromQColor(edit_->palette().color(QPalette::Text));
}
