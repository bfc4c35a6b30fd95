#pragma once

#include <vector>

#include "platform/app/Message.h"
#include "platform/interface/Window.h"

// A window that notes the code of every message it handles, in order. A test that needs more of
// each message overrides Noted.
class RecordingWindow : public BWindow {
 public:
  explicit RecordingWindow(BRect frame = BRect(0, 0, 299, 199)) : BWindow(frame, "recording", B_TITLED_WINDOW, 0) {}

  void MessageReceived(BMessage* message) override {
    received.push_back(message->what);
    Noted(message);
  }

  std::vector<uint32> received;

 protected:
  virtual void Noted(BMessage*) {}
};
