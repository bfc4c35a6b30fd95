#include "window/TempoQueue.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace {

// What a row's percentage may lag behind; ten changes a second read as steady progress.
constexpr std::chrono::milliseconds kReportGap(100);

// The cores this process may run on (taskset, a container's share), not all the machine has.
unsigned UsableCores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return unsigned(std::max(1, CPU_COUNT(&cores)));
  return std::max(1u, std::thread::hardware_concurrency());
}

// Below the window's thread, so that a key or a click is answered at once on a machine whose
// every core reads a file.
void YieldToTheWindow() { setpriority(PRIO_PROCESS, unsigned(gettid()), 10); }

}  // namespace

TempoQueue::TempoQueue(BMessenger target, const BMessage& started, const BMessage& progress, const BMessage& done)
    : target_(target), started_(started), progress_(progress), done_(done) {
  for (unsigned i = 0; i < UsableCores(); ++i)
    threads_.emplace_back([this] {
      YieldToTheWindow();
      Work();
    });
}

TempoQueue::~TempoQueue() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    cancel_ = true;
  }
  wake_.notify_all();
  threads_.clear();
}

void TempoQueue::Add(int32 id, const std::string& path, float low, float high) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    waiting_.push_back({id, path, low, high});
  }
  wake_.notify_one();
}

void TempoQueue::Forget(int32 id) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto waiting = std::find_if(waiting_.begin(), waiting_.end(), [id](const Job& job) { return job.id == id; });
  if (waiting != waiting_.end()) {
    waiting_.erase(waiting);
    return;
  }
  if (finished_.erase(id) == 0) forgotten_.push_back(id);
}

bool TempoQueue::Take(int32 id, audio::FileReading* reading) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto found = finished_.find(id);
  if (found == finished_.end()) return false;
  *reading = std::move(found->second);
  finished_.erase(found);
  return true;
}

void TempoQueue::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || !waiting_.empty(); });
      if (stop_) return;
      job = waiting_.front();
      waiting_.pop_front();
    }
    Send(started_, job.id);
    // A report every twentieth of the file, at most one in kReportGap: a file read in a blink sends
    // none, and the window's thread is not kept from the keys by a stream of percentages.
    int32 reported = 0;
    auto due = std::chrono::steady_clock::now() + kReportGap;
    auto progress = [&](double done) {
      const auto permille = int32(done * 1000);
      if (permille < reported + 50) return;
      const auto now = std::chrono::steady_clock::now();
      if (now < due) return;
      reported = permille;
      due = now + kReportGap;
      Send(progress_, job.id, permille);
    };
    audio::FileReading reading = audio::ReadFile(job.path, job.low, job.high, 0, cancel_, progress);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stop_) return;
      auto forgotten = std::find(forgotten_.begin(), forgotten_.end(), job.id);
      if (forgotten != forgotten_.end()) {
        forgotten_.erase(forgotten);
        continue;
      }
      finished_[job.id] = std::move(reading);
    }
    Send(done_, job.id);
  }
}

void TempoQueue::Send(const BMessage& message, int32 id, int32 permille) {
  BMessage copy(message);
  copy.AddInt32("id", id);
  if (permille >= 0) copy.AddInt32("permille", permille);
  target_.SendMessage(&copy);
}
