/*
 * Ties a looper to the shared pump: it registers under an id, posts by that id, and gives the id
 * up on quitting or destruction.
 */
#include "platform/app/Looper.h"

#include <memory>

#include "platform/app/Message.h"
#include "platform/app/MessagePump.h"

using platform::MessagePump;

BLooper::BLooper(const char* name) : BHandler(name), pump_id_(MessagePump::Instance().Register(this)) {}

BLooper::~BLooper() { MessagePump::Instance().Unregister(pump_id_); }

status_t BLooper::PostMessage(uint32 what) {
  BMessage message(what);
  return PostMessage(&message);
}

status_t BLooper::PostMessage(BMessage* message) {
  if (message == nullptr) return B_BAD_VALUE;
  // The pump gets its own copy, so the caller keeps the original.
  bool posted = MessagePump::Instance().Post(pump_id_, std::make_unique<BMessage>(*message));
  return posted ? B_OK : B_BAD_PORT_ID;
}

void BLooper::DispatchMessage(BMessage* message) { MessageReceived(message); }

void BLooper::StopTakingMessages() {
  quitting_ = true;
  MessagePump::Instance().Unregister(pump_id_);
}

void BLooper::Quit() {
  if (quitting_) return;
  // Deletion is put off because Quit may be called from this looper's own handler.
  StopTakingMessages();
  MessagePump::Instance().DeleteLater(this);
}
