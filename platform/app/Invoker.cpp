/*
 * Sends a given or stored message to the target that was set, or else to the default looper.
 */
#include "platform/app/Invoker.h"

#include "platform/app/Looper.h"
#include "platform/app/Message.h"

BInvoker::BInvoker(BMessage* message) : message_(message) {}

BInvoker::~BInvoker() = default;

void BInvoker::SetMessage(BMessage* message) { message_.reset(message); }

uint32 BInvoker::Command() const { return message_ ? message_->what : 0; }

status_t BInvoker::SetTarget(const BHandler* target) {
  target_ = BMessenger(target);
  // Setting a null target makes Invoke fall back to DefaultTarget() again.
  has_target_ = target != nullptr;
  return B_OK;
}

status_t BInvoker::Invoke(BMessage* message) {
  // A message passed in replaces the stored one for this call only.
  BMessage* sent = message != nullptr ? message : message_.get();
  if (sent == nullptr) return B_BAD_VALUE;
  if (has_target_) return target_.SendMessage(sent);
  BLooper* looper = DefaultTarget();
  return looper != nullptr ? looper->PostMessage(sent) : B_BAD_VALUE;
}
