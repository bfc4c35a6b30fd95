/*
 * Fans events out from one object to its connected consumers and gives the object a thread of its
 * own on request. One mutex guards the consumer list and the run flag, and the Spray methods hold
 * it while they call the hooks, so a hook must not call Connect, Stop or KeepRunning on the object
 * that is spraying.
 */
#include "platform/midi/Midi.h"

BMidi::~BMidi() { BMidi::Stop(); }

void BMidi::NoteOn(uchar, uchar, uchar, uint32) {}

void BMidi::ProgramChange(uchar, uchar, uint32) {}

void BMidi::ControlChange(uchar, uchar, uchar, uint32) {}

void BMidi::TimingClock(bigtime_t) {}

status_t BMidi::Start() {
  std::lock_guard lock(mutex_);
  // A second Start before Stop keeps the thread that is already there.
  if (run_thread_.joinable()) return B_OK;
  keep_running_ = true;
  run_thread_ = std::thread([this] { Run(); });
  return B_OK;
}

void BMidi::Stop() {
  {
    std::lock_guard lock(mutex_);
    keep_running_ = false;
  }
  stop_requested_.notify_all();
  // Joined with the mutex released, since Run must take it to see the flag.
  if (run_thread_.joinable()) run_thread_.join();
}

void BMidi::Connect(BMidi* consumer) {
  if (consumer == nullptr || consumer == this) return;
  std::lock_guard lock(mutex_);
  // A consumer connected twice gets each event twice.
  consumers_.push_back(consumer);
}

void BMidi::Run() {
  std::unique_lock lock(mutex_);
  // The predicate catches a Stop that came before the wait.
  stop_requested_.wait(lock, [this] { return !keep_running_; });
}

bool BMidi::KeepRunning() const {
  std::lock_guard lock(mutex_);
  return keep_running_;
}

void BMidi::SprayNoteOn(uchar channel, uchar note, uchar velocity, uint32 time) const {
  std::lock_guard lock(mutex_);
  for (BMidi* consumer : consumers_) consumer->NoteOn(channel, note, velocity, time);
}

void BMidi::SprayProgramChange(uchar channel, uchar programNumber, uint32 time) const {
  std::lock_guard lock(mutex_);
  for (BMidi* consumer : consumers_) consumer->ProgramChange(channel, programNumber, time);
}

void BMidi::SprayControlChange(uchar channel, uchar controlNumber, uchar controlValue, uint32 time) const {
  std::lock_guard lock(mutex_);
  for (BMidi* consumer : consumers_) consumer->ControlChange(channel, controlNumber, controlValue, time);
}

void BMidi::SprayTimingClock(bigtime_t time) const {
  std::lock_guard lock(mutex_);
  for (BMidi* consumer : consumers_) consumer->TimingClock(time);
}
