/*
 * Reports the main screen's geometry from Qt, or a fixed 1024 x 768 frame when there is no
 * application or screen.
 */
#include "platform/interface/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
QScreen* MainScreen() { return QGuiApplication::instance() != nullptr ? QGuiApplication::primaryScreen() : nullptr; }
}  // namespace

bool BScreen::IsValid() const { return MainScreen() != nullptr; }

BRect BScreen::Frame() const {
  QScreen* screen = MainScreen();
  if (screen == nullptr) return BRect(0, 0, 1023, 767);
  QRect r = screen->geometry();
  // QRect's right is left + width - 1, already inclusive as BRect expects: a width of 1920 from 0
  // gives 1919.
  return BRect(float(r.left()), float(r.top()), float(r.right()), float(r.bottom()));
}
