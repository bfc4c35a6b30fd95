#include "platform/app/MessagePump.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "platform/app/Looper.h"
#include "platform/app/Message.h"

namespace platform {
namespace {

// Lives on the GUI thread; each wake event delivers the messages queued so far, so a handler
// that keeps posting cannot starve the Qt event loop.
class PumpReceiver : public QObject {
 public:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    MessagePump& pump = MessagePump::Instance();
    for (int budget = 256; budget > 0 && pump.DispatchOne(); --budget) {
    }
    pump.DeletePending();
    return true;
  }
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
  Wake();
  return true;
}

void MessagePump::Wake() {
  {
    std::lock_guard lock(mutex_);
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
    while (looper == nullptr) {
      if (queue_.empty()) return false;
      envelope = std::move(queue_.front());
      queue_.pop_front();
      auto found = loopers_.find(envelope.target);
      if (found != loopers_.end()) looper = found->second;
    }
  }
  ++dispatch_depth_;
  looper->DispatchMessage(envelope.message.get());
  --dispatch_depth_;
  DeletePending();
  bool more = !Idle();
  if (more) Wake();
  return true;
}

void MessagePump::DeleteLater(BLooper* looper) {
  doomed_.push_back(looper);
  Wake();
}

void MessagePump::DeletePending() {
  if (dispatch_depth_ > 0) return;
  while (!doomed_.empty()) {
    BLooper* looper = doomed_.back();
    doomed_.pop_back();
    delete looper;
  }
}

bool MessagePump::Idle() const {
  std::lock_guard lock(mutex_);
  return queue_.empty() && doomed_.empty();
}

}  // namespace platform
