/*
 * Drives the message pump by hand for tests and saves a window's picture.
 */
#include "platform/Testing.h"

#include <QCoreApplication>
#include <QWidget>

#include "platform/app/MessagePump.h"

void RunUntilIdle() {
  platform::MessagePump& pump = platform::MessagePump::Instance();
  for (;;) {
    if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents();
    if (pump.DispatchOne()) continue;
    // Runs only once the queue is empty. A looper's destructor may post again, so Idle() is asked
    // afterwards and a new message starts another round.
    pump.DeletePending();
    if (pump.Idle()) return;
  }
}

bool RunOneMessage() {
  platform::MessagePump& pump = platform::MessagePump::Instance();
  bool handled = pump.DispatchOne();
  pump.DeletePending();
  return handled;
}

bool WritePng(const BWindow* window, const char* path) {
  QWidget* widget = WidgetOf(window);
  return widget != nullptr && path != nullptr && widget->grab().save(QString::fromUtf8(path), "PNG");
}
