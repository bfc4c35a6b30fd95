#pragma once

#include <QFontMetrics>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

// Whether the button shows its label whole: the label's advance against the room inside the
// button, less the arrow of a pop-up menu's button, as the style lays them out.
inline bool LabelFits(QPushButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  if (button->menu() != nullptr) option.features |= QStyleOptionButton::HasMenu;
  int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
  if (button->menu() != nullptr) room -= button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
  QString shown = button->text();
  shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
  return QFontMetrics(button->font()).horizontalAdvance(shown) <= room;
}
