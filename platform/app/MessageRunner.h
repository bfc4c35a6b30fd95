#pragma once

#include "platform/app/Messenger.h"
#include "platform/support/SupportDefs.h"

class BMessage;

// Sends a copy of a message to a target once, a delay after its construction as system_time()
// counts it, unless it is deleted first. The target's queue goes on meanwhile.
class BMessageRunner {
 public:
  BMessageRunner(BMessenger target, const BMessage* message, bigtime_t delay);
  ~BMessageRunner();
  BMessageRunner(const BMessageRunner&) = delete;
  BMessageRunner& operator=(const BMessageRunner&) = delete;

  // B_OK while the message waits or was sent; B_BAD_VALUE without a message, B_BAD_PORT_ID
  // when the target was gone.
  status_t InitCheck() const { return status_; }

 private:
  int64 key_ = 0;
  status_t status_ = B_NO_INIT;
};
