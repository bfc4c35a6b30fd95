/*
 * Posts a copy of the message to the pump at construction and keeps the key it gets back, with
 * which the destructor cancels the entry.
 */
#include "platform/app/MessageRunner.h"

#include <memory>

#include "platform/app/Message.h"
#include "platform/app/MessagePump.h"
#include "platform/kernel/OS.h"

using platform::MessagePump;

BMessageRunner::BMessageRunner(BMessenger target, const BMessage* message, bigtime_t delay) {
  if (message == nullptr) {
    status_ = B_BAD_VALUE;
    return;
  }
  // A key of 0 means nothing was queued.
  key_ = MessagePump::Instance().PostAt(target.pump_id_, std::make_unique<BMessage>(*message), system_time() + delay);
  status_ = key_ != 0 ? B_OK : B_BAD_PORT_ID;
}

BMessageRunner::~BMessageRunner() {
  if (key_ != 0) MessagePump::Instance().CancelTimed(key_);
}
