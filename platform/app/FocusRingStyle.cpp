#include "platform/app/FocusRingStyle.h"

#include <QAbstractButton>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace platform {

namespace {

// 6.9:1 against the panels' (220, 220, 220).
constexpr QColor kRingColor(0, 60, 170);
constexpr int kRingWidth = 2;

void DrawRing(QPainter* painter, const QRect& rect) {
  const QRect inner = rect.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth);
  painter->save();
  painter->setClipRegion(QRegion(rect).subtracted(QRegion(inner)));
  painter->fillRect(rect, kRingColor);
  painter->restore();
}

// The control that has the focus, or will have it once its window is active: the window looks
// the same before and after, so its first frame is already the finished one.
bool ShowsFocus(const QStyleOption* option, const QWidget* widget) {
  if (option->state & QStyle::State_HasFocus) return true;
  return widget != nullptr && widget->window()->focusWidget() == widget && widget->isEnabled();
}

class FocusRingStyle : public QProxyStyle {
 public:
  FocusRingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    // The toolkit's own is a faint line, and only after a key moved the focus; the ring replaces it.
    if (element == PE_FrameFocusRect && qobject_cast<const QAbstractButton*>(widget) != nullptr) return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_FrameLineEdit && ShowsFocus(option, widget)) DrawRing(painter, option->rect);
  }

  // Around the whole of a button or a radio button, not just its label.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    if ((element == CE_PushButton || element == CE_RadioButton) && ShowsFocus(option, widget))
      DrawRing(painter, widget != nullptr ? widget->rect() : option->rect);
  }
};

}  // namespace

QStyle* NewFocusRingStyle() { return new FocusRingStyle; }

}  // namespace platform
