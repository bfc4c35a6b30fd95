#include "platform/midi/MidiInbox.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/kernel/OS.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Keeps what it is handed; while held, its first call waits, as a receiver that falls behind.
class SlowReceiver {
 public:
  static void Take(const unsigned char* bytes, size_t size, int64_t, void* receiver) {
    auto* self = static_cast<SlowReceiver*>(receiver);
    std::unique_lock lock(self->mutex_);
    self->events_.emplace_back(bytes, bytes + size);
    self->changed_.notify_all();
    self->changed_.wait(lock, [self] { return !self->held_; });
  }
  void Release() {
    std::lock_guard lock(mutex_);
    held_ = false;
    changed_.notify_all();
  }
  // Waits until the event has come, or five seconds have passed.
  bool WaitFor(const Bytes& event) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(5),
                             [&] { return !events_.empty() && events_.back() == event; });
  }
  bool WaitForCount(size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(5), [&] { return events_.size() >= count; });
  }
  std::vector<Bytes> Events() {
    std::lock_guard lock(mutex_);
    return events_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool held_ = true;
  std::vector<Bytes> events_;
};

Bytes NoteOn(int note) { return {0x90, static_cast<unsigned char>(note), 100}; }
Bytes Program(int program) { return {0xC0, static_cast<unsigned char>(program)}; }

void Put(platform::MidiInbox& inbox, const Bytes& event) { inbox.Put(event.data(), event.size(), 0); }

TEST(MidiInboxTest, EveryEventArrivesInOrderWhileTheRingHasRoom) {
  SlowReceiver receiver;
  receiver.Release();
  auto inbox = platform::MidiInbox::Open(SlowReceiver::Take, &receiver);
  ASSERT_NE(inbox, nullptr);
  std::vector<Bytes> played;
  for (int i = 0; i < 1000; ++i) played.push_back(i % 2 == 0 ? NoteOn(i % 128) : Program(i % 128));
  played.push_back({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7});  // system exclusive: not passed on
  for (const Bytes& event : played) Put(*inbox, event);
  inbox->Wake();
  played.pop_back();
  ASSERT_TRUE(receiver.WaitForCount(played.size()));
  EXPECT_EQ(receiver.Events(), played);
}

// A flood that finds the receiver stuck fills the ring; what does not fit is dropped, but the
// newest note and the newest program still come, after everything older.
TEST(MidiInboxTest, WhenTheRingIsFullTheNewestOfEachKindStillArrivesLast) {
  SlowReceiver receiver;
  auto inbox = platform::MidiInbox::Open(SlowReceiver::Take, &receiver);
  ASSERT_NE(inbox, nullptr);
  Put(*inbox, NoteOn(1));
  inbox->Wake();
  ASSERT_TRUE(receiver.WaitFor(NoteOn(1)));  // and stuck there
  constexpr int kFlood = 100'000;
  for (int i = 0; i < kFlood; ++i) Put(*inbox, i % 2 == 0 ? NoteOn(i % 100) : Program(i % 100));
  Put(*inbox, Program(120));
  Put(*inbox, NoteOn(127));
  inbox->Wake();
  receiver.Release();
  ASSERT_TRUE(receiver.WaitFor(NoteOn(127)));
  std::vector<Bytes> events = receiver.Events();
  EXPECT_LT(events.size(), size_t(kFlood));
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[events.size() - 2], Program(120));
  // Nothing older comes after the newest of its kind.
  snooze(100'000);
  EXPECT_EQ(receiver.Events(), events);
}

}  // namespace
