#include "window/file_tempo/TempoQueue.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "platform/kernel/Cores.h"

namespace {

// What a row's percentage may lag behind; ten changes a second read as steady progress.
constexpr std::chrono::milliseconds kReportGap(100);

// Below the window's thread, so that a key or a click is answered at once on a machine whose
// every core reads a file.
void YieldToTheWindow() { setpriority(PRIO_PROCESS, unsigned(gettid()), 10); }

}  // namespace

TempoQueue::TempoQueue(BMessenger target, const BMessage& started, const BMessage& progress, const BMessage& done)
    : target_(target), started_(started), progress_(progress), done_(done) {
  for (unsigned i = 0; i < AllowedCores(); ++i)
    threads_.emplace_back([this] {
      YieldToTheWindow();
      Work();
    });
}

TempoQueue::~TempoQueue() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    for (UnderWay* reading : under_way_) reading->stop = true;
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

void TempoQueue::HoldBack(const std::string& path) {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    held_ = path;
    auto reads_it = [&path](const UnderWay* reading) { return reading->path == path; };
    for (UnderWay* reading : under_way_)
      if (reads_it(reading)) reading->stop = true;
    stopped_.wait(lock, [&] { return std::none_of(under_way_.begin(), under_way_.end(), reads_it); });
  }
  wake_.notify_all();
}

std::deque<TempoQueue::Job>::iterator TempoQueue::NextJob() {
  return std::find_if(waiting_.begin(), waiting_.end(), [this](const Job& job) { return job.path != held_; });
}

void TempoQueue::Work() {
  for (;;) {
    Job job;
    UnderWay reading_it;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || NextJob() != waiting_.end(); });
      if (stop_) return;
      auto next = NextJob();
      job = *next;
      waiting_.erase(next);
      reading_it.path = job.path;
      under_way_.push_back(&reading_it);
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
    audio::FileReading reading = audio::ReadFile(job.path, job.low, job.high, 0, reading_it.stop, progress);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      std::erase(under_way_, &reading_it);
      stopped_.notify_all();
      if (stop_) return;
      auto forgotten = std::find(forgotten_.begin(), forgotten_.end(), job.id);
      if (forgotten != forgotten_.end()) {
        forgotten_.erase(forgotten);
        continue;
      }
      // Held back: read from the start once the hold is lifted.
      if (reading_it.stop) {
        waiting_.push_front(job);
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
