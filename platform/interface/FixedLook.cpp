#include "platform/interface/FixedLook.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <memory>

namespace platform {

namespace {

constexpr int kFontPixels = 12;
constexpr int kSmallestLabelPixels = 7;
// Room between a label and its button's frame on either side.
constexpr int kLabelMargin = 2;

// A mnemonic's "&" is not shown; "&&" shows one.
QString ShownText(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

int LabelRoom(QPushButton* button, const QRect& rect) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.rect = rect;
  if (button->menu() != nullptr) option.features |= QStyleOptionButton::HasMenu;
  int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
  // The arrow of a pop-up menu's button takes room from its label.
  if (button->menu() != nullptr) room -= button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
  return room - 2 * kLabelMargin;
}

}  // namespace

QFont FixedFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(kFontPixels);
  // Every property is the program's: none is taken from the desktop's font.
  font.setResolveMask(QFont::AllPropertiesResolved);
  return font;
}

QPalette FixedPalette() {
  static const QPalette palette = [] {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette standard = fusion->standardPalette();
    standard.setResolveMask(~QPalette::ResolveMask(0));
    return standard;
  }();
  return palette;
}

void UseFixedLook(QWidget* window) {
  window->setFont(FixedFont());
  window->setPalette(FixedPalette());
}

void FitLabel(QPushButton* button, const QRect& rect) {
  QFont font = FixedFont();
  const QString shown = ShownText(button->text());
  const int room = LabelRoom(button, rect);
  while (font.pixelSize() > kSmallestLabelPixels && QFontMetrics(font).horizontalAdvance(shown) > room)
    font.setPixelSize(font.pixelSize() - 1);
  button->setFont(font);
}

}  // namespace platform
