#pragma once

#include "platform/app/Application.h"

inline constexpr const char* kTemporiSignature = "application/x-vnd.Ostrel-Tempori";

// Opens the first calculator window and ends the program when the last one closes.
class TemporiApp : public BApplication {
 public:
  TemporiApp();

  void MessageReceived(BMessage* message) override;
  void AboutRequested() override;

  int32 OpenWindowCount() const { return open_window_count_; }

 private:
  int32 open_window_count_ = 0;
};
