#pragma once

#include <memory>

#include "platform/support/SupportDefs.h"

class BLooper;
class BMessage;

// Holds the message that a control or menu item sends when it is used.
class BInvoker {
 public:
  explicit BInvoker(BMessage* message = nullptr);
  virtual ~BInvoker();

  BMessage* Message() const { return message_.get(); }
  uint32 Command() const;

  // Sends the message as a user action would; the default target is the owner's window.
  virtual status_t Invoke(BMessage* message = nullptr);

 protected:
  virtual BLooper* DefaultTarget() const { return nullptr; }

 private:
  std::unique_ptr<BMessage> message_;
};
