#pragma once

#include "platform/support/SupportDefs.h"

class BHandler;
class BMessage;

// An address of a looper that stays safe to use from any thread, and after the looper is gone.
class BMessenger {
 public:
  BMessenger() = default;
  explicit BMessenger(const BHandler* target);

  bool IsValid() const;
  status_t SendMessage(uint32 what) const;
  status_t SendMessage(BMessage* message) const;

 private:
  friend class BMessageRunner;
  int32 pump_id_ = 0;
};
