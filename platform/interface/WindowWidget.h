#pragma once

#include <QCloseEvent>
#include <QMoveEvent>
#include <QWidget>

#include "platform/app/AppDefs.h"
#include "platform/interface/FixedLook.h"
#include "platform/interface/Window.h"

namespace platform {

// The Qt top-level; closing it asks the window through its queue, as the close box does.
class WindowWidget : public QWidget {
 public:
  explicit WindowWidget(BWindow* window) : window_(window) {
    UseFixedLook(this);
    setAcceptDrops(true);
  }

  BWindow* Window() const { return window_; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (!window_->IsQuitting()) window_->PostMessage(B_QUIT_REQUESTED);
  }
  // Posted now, handled once this paint has reached the screen.
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    window_->PostFirstPaintCode();
  }

  // Where the user or the window manager put the window is where it stays.
  void moveEvent(QMoveEvent* event) override {
    QWidget::moveEvent(event);
    window_->frame_.OffsetTo(float(geometry().x()), float(geometry().y()));
  }

 private:
  BWindow* window_;
};

}  // namespace platform
