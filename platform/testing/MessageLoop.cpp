#include <QCoreApplication>
#include <chrono>
#include <thread>

#include "platform/app/BackgroundJob.h"
#include "platform/app/MessagePump.h"
#include "platform/testing/Testing.h"

namespace {

// Lets a background job go on towards the message it sends when done.
void WaitForBackgroundJobs() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

}  // namespace

void RunUntilIdle() {
  platform::MessagePump& pump = platform::MessagePump::Instance();
  for (;;) {
    if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents();
    if (pump.DispatchOne()) continue;
    pump.DeletePending();
    if (!pump.Idle()) continue;
    if (BackgroundJob::Running() == 0) return;
    WaitForBackgroundJobs();
  }
}

bool RunOneMessage() {
  platform::MessagePump& pump = platform::MessagePump::Instance();
  bool handled = pump.DispatchOne();
  while (!handled && pump.Idle() && BackgroundJob::Running() > 0) {
    WaitForBackgroundJobs();
    handled = pump.DispatchOne();
  }
  // A job's message that came between the look at the queue and the look at the pump.
  if (!handled) handled = pump.DispatchOne();
  pump.DeletePending();
  return handled;
}
