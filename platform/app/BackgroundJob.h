#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "platform/app/Message.h"
#include "platform/app/Messenger.h"
#include "platform/support/SupportDefs.h"

// Work that would hold up a window (reading a file) run on a thread of its own. Once the work
// has returned, DONE is sent to the target, which then reads the results the work left. The
// work is told through its flag when the job is deleted: it should return soon after, and the
// destructor waits for it, so nothing it uses is gone while it runs.
class BackgroundJob {
 public:
  using Work = std::function<void(const std::atomic<bool>& cancelled)>;

  BackgroundJob(Work work, BMessenger target, const BMessage& done);
  ~BackgroundJob();
  BackgroundJob(const BackgroundJob&) = delete;
  BackgroundJob& operator=(const BackgroundJob&) = delete;

  // Whether the work has returned; its results are safe to read from then on.
  bool IsDone() const { return done_.load(std::memory_order_acquire); }

  // How many jobs of the process are still working, for tests that wait for them.
  static int32 Running();

 private:
  std::atomic<bool> cancelled_{false};
  std::atomic<bool> done_{false};
  std::thread thread_;
};
