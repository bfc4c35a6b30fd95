#include "platform/interface/Button.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// Room between the label and the button's frame on either side.
constexpr int kLabelMargin = 2;
constexpr qreal kSmallestLabelPoints = 6;

QPushButton* NewPushButton(BControl* control, const char* label) {
  auto* button = new QPushButton(QString::fromUtf8(label ? label : ""));
  QObject::connect(button, &QPushButton::clicked, [control] { control->Invoke(); });
  return button;
}

// A label a little wider than its button is set smaller rather than cut off at the edges.
void FitLabel(QPushButton* button, BRect frame) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.rect = QRect(0, 0, int(frame.Width()) + 1, int(frame.Height()) + 1);
  const int room =
      button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width() - 2 * kLabelMargin;
  QFont font = button->font();
  if (font.pointSizeF() <= 0) font.setPointSizeF(QFontInfo(font).pointSizeF());
  while (font.pointSizeF() > kSmallestLabelPoints && QFontMetrics(font).horizontalAdvance(button->text()) > room)
    font.setPointSizeF(font.pointSizeF() - 0.5);
  if (font != button->font()) button->setFont(font);
}

}  // namespace

BButton::BButton(BRect frame, const char* name, const char* label, BMessage* message, uint32 resizingMode, uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags, NewPushButton(this, label)) {
  FitLabel(static_cast<QPushButton*>(Widget()), frame);
}
