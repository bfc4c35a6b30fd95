#pragma once

#include <string>

#include "platform/support/SupportDefs.h"

class BLooper;
class BMessage;

// Something that receives messages from a looper.
class BHandler {
 public:
  explicit BHandler(const char* name = nullptr) : name_(name ? name : "") {}
  virtual ~BHandler() = default;
  BHandler(const BHandler&) = delete;
  BHandler& operator=(const BHandler&) = delete;

  virtual void MessageReceived(BMessage* message);
  virtual BLooper* Looper() const { return looper_; }

  const char* Name() const { return name_.c_str(); }

  // Every looper is serviced on the GUI thread, so holding the lock only means the looper exists.
  bool LockLooper() { return Looper() != nullptr; }
  void UnlockLooper() {}

 protected:
  void SetLooper(BLooper* looper) { looper_ = looper; }

 private:
  std::string name_;
  BLooper* looper_ = nullptr;
};
