#include "platform/Testing.h"

#include <QCoreApplication>

#include "platform/app/MessagePump.h"

void RunUntilIdle() {
  platform::MessagePump& pump = platform::MessagePump::Instance();
  for (;;) {
    if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents();
    if (pump.DispatchOne()) continue;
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
