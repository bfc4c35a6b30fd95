#pragma once

#include <string>
#include <vector>

#include "platform/app/Application.h"

class AboutBoxView;
class AboutBoxWindow;

// Set by the build from the application's metadata.
inline constexpr const char* kTemporiSignature = TEMPORI_SIGNATURE;

// Opens the first calculator window and ends the program when the last one closes. It keeps the
// about box, which every window's "About Tempori..." shows and which never counts as a window.
// The files and folders given that exist are listed in the first window's File Tempo Calc.
class TemporiApp : public BApplication {
 public:
  explicit TemporiApp(const std::vector<std::string>& files = {});

  void MessageReceived(BMessage* message) override;
  void AboutRequested() override;

  int32 OpenWindowCount() const { return open_window_count_; }
  AboutBoxWindow* AboutWindow() const { return about_window_; }
  AboutBoxView* AboutView() const { return about_view_; }

 private:
  void BuildAboutBox();

  int32 open_window_count_ = 0;
  AboutBoxWindow* about_window_ = nullptr;
  AboutBoxView* about_view_ = nullptr;
};
