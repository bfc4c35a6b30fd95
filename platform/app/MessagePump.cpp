/*
 * Queues messages from any thread and delivers them on the GUI thread through Qt events. Posting
 * stores an envelope under the mutex and wakes a receiver object, whose event handler dispatches
 * in batches; timed messages wait apart until due and then join the same queue. Envelopes name
 * their looper by id, so one that has unregistered is simply not found. Loopers that quit are
 * deleted between dispatches.
 */
#include "platform/app/MessagePump.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <climits>

#include "platform/app/Looper.h"
#include "platform/app/Message.h"
#include "platform/kernel/OS.h"

namespace platform {
namespace {

// Lives on the GUI thread; each wake event delivers the messages queued so far, so a handler
// that keeps posting cannot starve the Qt event loop. Its timer wakes it again when the next
// timed message is due.
class PumpReceiver : public QObject {
 public:
  PumpReceiver() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Deliver(); });
  }

  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    Deliver();
    return true;
  }

 private:
  void Deliver() {
    MessagePump& pump = MessagePump::Instance();
    // With 300 messages queued, this wake handles 256; the rest come with the wake event that
    // DispatchOne posts while work remains, after Qt has had its turn.
    for (int budget = 256; budget > 0 && pump.DispatchOne(); --budget) {
    }
    pump.DeletePending();
    ArmTimer();
  }

  void ArmTimer() {
    std::optional<bigtime_t> due = MessagePump::Instance().NextDue();
    if (!due) {
      timer_.stop();
      return;
    }
    // Whole milliseconds, rounded up so that the message is due when the timer fires.
    bigtime_t wait = (*due - system_time() + 999) / 1000;
    // A message due in 1500 microseconds gives (1500 + 999) / 1000 = 2 ms. An overdue one still
    // waits 1 ms, and a wait cut to INT_MAX is armed again when the timer fires.
    timer_.start(int(std::clamp<bigtime_t>(wait, 1, INT_MAX)));
  }

  QTimer timer_;
};

QObject* Receiver() {
  static PumpReceiver* receiver = new PumpReceiver;
  return receiver;
}

}  // namespace

MessagePump& MessagePump::Instance() {
  static MessagePump* pump = new MessagePump;
  return *pump;
}

int32 MessagePump::Register(BLooper* looper) {
  if (QCoreApplication::instance() != nullptr) Receiver();  // created on the GUI thread
  std::lock_guard lock(mutex_);
  int32 id = next_id_++;
  loopers_[id] = looper;
  return id;
}

void MessagePump::Unregister(int32 id) {
  std::lock_guard lock(mutex_);
  loopers_.erase(id);
}

bool MessagePump::Exists(int32 id) const {
  std::lock_guard lock(mutex_);
  return loopers_.count(id) != 0;
}

bool MessagePump::Post(int32 id, std::unique_ptr<BMessage> message) {
  {
    std::lock_guard lock(mutex_);
    if (loopers_.count(id) == 0) return false;
    queue_.push_back({id, std::move(message)});
  }
  // Wake takes the mutex itself, so it must be released first; the std::mutex cannot be locked
  // twice by one thread.
  Wake();
  return true;
}

int64 MessagePump::PostAt(int32 id, std::unique_ptr<BMessage> message, bigtime_t due) {
  int64 key = 0;
  {
    std::lock_guard lock(mutex_);
    if (loopers_.count(id) == 0) return 0;
    key = next_timed_key_++;
    timed_.emplace(due, Timed{key, {id, std::move(message)}});
  }
  // The receiver arms its timer for it.
  Wake();
  return key;
}

void MessagePump::CancelTimed(int64 key) {
  std::lock_guard lock(mutex_);
  // The map is ordered by due time, so a key needs a search through it. Keys start at 1, so the 0
  // from a failed PostAt matches nothing.
  auto found = std::find_if(timed_.begin(), timed_.end(), [key](const auto& entry) { return entry.second.key == key; });
  if (found != timed_.end()) timed_.erase(found);
}

std::optional<bigtime_t> MessagePump::NextDue() const {
  std::lock_guard lock(mutex_);
  if (timed_.empty()) return std::nullopt;
  return timed_.begin()->first;
}

void MessagePump::QueueDueLocked() {
  bigtime_t now = system_time();
  while (!timed_.empty() && timed_.begin()->first <= now) {
    queue_.push_back(std::move(timed_.begin()->second.envelope));
    timed_.erase(timed_.begin());
  }
}

void MessagePump::Wake() {
  {
    std::lock_guard lock(mutex_);
    // One pending event serves any number of posts, until DispatchOne clears the flag.
    if (wake_pending_ || QCoreApplication::instance() == nullptr) return;
    wake_pending_ = true;
  }
  QCoreApplication::postEvent(Receiver(), new QEvent(QEvent::User));
}

bool MessagePump::DispatchOne() {
  Envelope envelope;
  BLooper* looper = nullptr;
  {
    std::lock_guard lock(mutex_);
    wake_pending_ = false;
    QueueDueLocked();
    // Messages whose looper has unregistered are dropped here, and the search goes on to the next
    // one.
    while (looper == nullptr) {
      if (queue_.empty()) return false;
      envelope = std::move(queue_.front());
      queue_.pop_front();
      auto found = loopers_.find(envelope.target);
      if (found != loopers_.end()) looper = found->second;
    }
  }
  // A handler may run a nested event loop that dispatches again. The depth keeps DeletePending
  // from deleting a looper whose handler is still on the stack, and must be back at 0 before the
  // call below can delete anything.
  ++dispatch_depth_;
  looper->DispatchMessage(envelope.message.get());
  --dispatch_depth_;
  DeletePending();
  bool more = !Idle();
  if (more) Wake();
  return true;
}

void MessagePump::DeleteLater(BLooper* looper) {
  // The list is changed without the mutex, so this belongs on the GUI thread.
  doomed_.push_back(looper);
  Wake();
}

void MessagePump::DeletePending() {
  if (dispatch_depth_ > 0) return;
  while (!doomed_.empty()) {
    // Taken off the list before the delete, so a destructor that adds to the list or calls
    // DeletePending again cannot meet the same looper twice.
    BLooper* looper = doomed_.back();
    doomed_.pop_back();
    delete looper;
  }
}

bool MessagePump::Idle() const {
  std::lock_guard lock(mutex_);
  bool timed_due = !timed_.empty() && timed_.begin()->first <= system_time();
  return queue_.empty() && doomed_.empty() && !timed_due;
}

}  // namespace platform
