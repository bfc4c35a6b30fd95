/*
 * Resolves a handler to its looper's pump id once, at construction, and afterwards reaches the
 * pump by that number alone, so no looper pointer is kept that could dangle.
 */
#include "platform/app/Messenger.h"

#include <memory>

#include "platform/app/Looper.h"
#include "platform/app/Message.h"
#include "platform/app/MessagePump.h"

using platform::MessagePump;

BMessenger::BMessenger(const BHandler* target) {
  BLooper* looper = target != nullptr ? target->Looper() : nullptr;
  if (looper != nullptr) pump_id_ = looper->PumpId();
}

bool BMessenger::IsValid() const { return pump_id_ != 0 && MessagePump::Instance().Exists(pump_id_); }

status_t BMessenger::SendMessage(uint32 what) const {
  BMessage message(what);
  return SendMessage(&message);
}

status_t BMessenger::SendMessage(BMessage* message) const {
  if (message == nullptr) return B_BAD_VALUE;
  if (pump_id_ == 0) return B_BAD_PORT_ID;
  // The pump gets a copy of its own; the caller still owns the message passed in.
  bool posted = MessagePump::Instance().Post(pump_id_, std::make_unique<BMessage>(*message));
  return posted ? B_OK : B_BAD_PORT_ID;
}
