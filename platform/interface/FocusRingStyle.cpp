#include "platform/interface/FocusRingStyle.h"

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

class FocusRingStyle : public QProxyStyle {
 public:
  FocusRingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    // The toolkit draws a faint line, and only after a key moved the focus. Around the whole of a
    // button or a radio button, not just its label.
    if (element == PE_FrameFocusRect && qobject_cast<const QAbstractButton*>(widget) != nullptr) {
      DrawRing(painter, widget->rect());
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_FrameLineEdit && (option->state & State_HasFocus)) DrawRing(painter, option->rect);
  }

  // A push button's focus is only a lighter edge of its face.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && (option->state & State_HasFocus)) DrawRing(painter, option->rect);
  }
};

}  // namespace

QStyle* NewFocusRingStyle() { return new FocusRingStyle; }

}  // namespace platform
