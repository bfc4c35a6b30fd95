/*
 * Posts the message given, or else the one held, to the looper DefaultTarget() names.
 */
#include "platform/app/Invoker.h"

#include "platform/app/Looper.h"
#include "platform/app/Message.h"

BInvoker::BInvoker(BMessage* message) : message_(message) {}

// Defined here because the unique_ptr can delete a BMessage only where its type is complete.
BInvoker::~BInvoker() = default;

uint32 BInvoker::Command() const { return message_ ? message_->what : 0; }

status_t BInvoker::Invoke(BMessage* message) {
  BMessage* sent = message != nullptr ? message : message_.get();
  if (sent == nullptr) return B_BAD_VALUE;
  BLooper* looper = DefaultTarget();
  return looper != nullptr ? looper->PostMessage(sent) : B_BAD_VALUE;
}
