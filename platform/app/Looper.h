#pragma once

#include "platform/app/Handler.h"

// A handler with a message queue of its own.
class BLooper : public BHandler {
 public:
  explicit BLooper(const char* name = nullptr);
  ~BLooper() override;

  BLooper* Looper() const override { return const_cast<BLooper*>(this); }

  // Both return at once; the handler runs later, in posting order. The message is copied.
  status_t PostMessage(uint32 what);
  status_t PostMessage(BMessage* message);

  virtual void DispatchMessage(BMessage* message);
  // Whether the looper agrees to quit now; by default it does.
  virtual bool QuitRequested() { return true; }
  // Stops taking messages; the looper is deleted once its current handler has returned.
  virtual void Quit();
  bool IsQuitting() const { return quitting_; }

  int32 PumpId() const { return pump_id_; }

 protected:
  // Stops delivery to this looper without deleting it.
  void StopTakingMessages();

 private:
  int32 pump_id_;
  bool quitting_ = false;
};
