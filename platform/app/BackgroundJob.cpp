#include "platform/app/BackgroundJob.h"

#include <utility>

namespace {
std::atomic<int32> running{0};
}  // namespace

BackgroundJob::BackgroundJob(Work work, BMessenger target, const BMessage& done) {
  running.fetch_add(1);
  thread_ = std::thread([this, work = std::move(work), target, done = BMessage(done)]() mutable {
    work(cancelled_);
    done_.store(true, std::memory_order_release);
    // Sent before the job stops counting as running, so a waiting test finds the message.
    if (!cancelled_.load()) target.SendMessage(&done);
    running.fetch_sub(1);
  });
}

BackgroundJob::~BackgroundJob() {
  cancelled_.store(true);
  thread_.join();
}

int32 BackgroundJob::Running() { return running.load(); }
