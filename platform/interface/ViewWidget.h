#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

#include "platform/interface/Font.h"
#include "platform/interface/GraphicsDefs.h"

class BView;

namespace platform {

// The Qt side of a plain view: paints through BView::Draw and forwards clicks.
class ViewWidget : public QWidget {
 public:
  explicit ViewWidget(BView* view);

  BView* View() const { return view_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  BView* view_;
};

QColor ToQColor(rgb_color color);
QFont ToQFont(const BFont& font);

}  // namespace platform
