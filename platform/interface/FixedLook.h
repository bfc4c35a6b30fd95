#pragma once

#include <QFont>
#include <QPalette>

class QPushButton;
class QRect;
class QWidget;

namespace platform {

// The windows look the same on every desktop: the font and the colours of the toolkit's own
// widgets (menu bar, menus, buttons) are the program's, not the desktop's, whatever font family
// and size, palette or platform theme it sets.
QFont FixedFont();
QPalette FixedPalette();
// Gives a top-level widget, and so every widget in it, the fixed font and colours.
void UseFixedLook(QWidget* window);

// Sets the button's font to the fixed one, made smaller where its label would not fit between
// the edges of `rect`, the button's size: a label shows whole, never cut off.
void FitLabel(QPushButton* button, const QRect& rect);

}  // namespace platform
