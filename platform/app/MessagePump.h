#pragma once

#include <deque>
#include <memory>
#include <mutex>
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

  // GUI thread only. Dispatches the oldest message; false when the queue was empty.
  bool DispatchOne();
  // A quitting looper is deleted once no handler of it can still be running.
  void DeleteLater(BLooper* looper);
  void DeletePending();
  bool Idle() const;

 private:
  struct Envelope {
    int32 target;
    std::unique_ptr<BMessage> message;
  };

  MessagePump() = default;
  void Wake();

  mutable std::mutex mutex_;
  std::unordered_map<int32, BLooper*> loopers_;
  std::deque<Envelope> queue_;
  int32 next_id_ = 1;
  bool wake_pending_ = false;
  int dispatch_depth_ = 0;
  std::vector<BLooper*> doomed_;
};

}  // namespace platform
