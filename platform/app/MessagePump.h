#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/support/SupportDefs.h"

class BLooper;
class BMessage;

namespace platform {

// The one queue behind every looper: messages are delivered in posting order on the GUI
// thread, which keeps each looper's FIFO order without a lock around the widgets. Posting is
// safe from any thread; a message for a looper that is gone is dropped.
class MessagePump {
 public:
  static MessagePump& Instance();

  int32 Register(BLooper* looper);
  void Unregister(int32 id);
  bool Exists(int32 id) const;
  bool Post(int32 id, std::unique_ptr<BMessage> message);
  // Queues the message once system_time() reaches DUE, behind what is queued by then. Gives a
  // key for CancelTimed, or 0 for a looper that is gone.
  int64 PostAt(int32 id, std::unique_ptr<BMessage> message, bigtime_t due);
  // Takes back a timed message that is still waiting; one already queued is delivered.
  void CancelTimed(int64 key);
  // When the earliest timed message is due, if any waits.
  std::optional<bigtime_t> NextDue() const;

  // GUI thread only. Dispatches the oldest message; false when the queue was empty.
  bool DispatchOne();
  // A quitting looper is deleted once no handler of it can still be running.
  void DeleteLater(BLooper* looper);
  void DeletePending();
  // True when nothing is queued; timed messages that are not due yet do not count.
  bool Idle() const;

 private:
  struct Envelope {
    int32 target;
    std::unique_ptr<BMessage> message;
  };

  struct Timed {
    int64 key;
    Envelope envelope;
  };

  MessagePump() = default;
  void Wake();
  // Moves the timed messages that are due into the queue; the mutex is held.
  void QueueDueLocked();

  mutable std::mutex mutex_;
  std::unordered_map<int32, BLooper*> loopers_;
  std::deque<Envelope> queue_;
  // By due time; messages due at the same time keep their posting order.
  std::multimap<bigtime_t, Timed> timed_;
  int64 next_timed_key_ = 1;
  int32 next_id_ = 1;
  bool wake_pending_ = false;
  int dispatch_depth_ = 0;
  std::vector<BLooper*> doomed_;
};

}  // namespace platform
