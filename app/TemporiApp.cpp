#include "app/TemporiApp.h"

#include <filesystem>
#include <system_error>

#include "platform/app/AppDefs.h"
#include "platform/app/Message.h"
#include "platform/interface/Screen.h"
#include "platform/storage/Entry.h"
#include "views/AboutBoxView.h"
#include "views/AboutBoxWindow.h"
#include "window/MainMenuWindow.h"
#include "window/MessageCodes.h"

TemporiApp::TemporiApp(const std::vector<std::string>& files) : BApplication(kTemporiSignature) {
  auto* window = new MainMenuWindow(kMainWindowFrame);
  BuildAboutBox();
  // As if dropped on the window, which then shows File Tempo Calc.
  BMessage named(B_SIMPLE_DATA);
  for (const std::string& file : files) {
    std::error_code error;
    entry_ref ref;
    if (std::filesystem::exists(file, error) && get_ref_for_path(file.c_str(), &ref) == B_OK)
      named.AddRef("refs", &ref);
  }
  if (named.HasField("refs")) window->PostMessage(&named);
}

// Hidden until asked for; it lives as long as the application.
void TemporiApp::BuildAboutBox() {
  BRect frame = AboutBoxFrame(BScreen(B_MAIN_SCREEN_ID).Frame());
  about_window_ = new AboutBoxWindow(frame);
  frame.OffsetTo(0, 0);
  about_view_ = new AboutBoxView(frame, "AboutBoxView");
  about_window_->AddChild(about_view_);
}

void TemporiApp::MessageReceived(BMessage* message) {
  switch (message->what) {
    case codes::kWindowOpened:
      ++open_window_count_;
      break;
    case codes::kWindowClosed:
      if (--open_window_count_ == 0) Quit();
      break;
    case kHideAboutBox:
      // Hiding nests: a second click before the first is handled must not hide it twice.
      if (!about_window_->IsHidden()) about_window_->Hide();
      break;
    default:
      BApplication::MessageReceived(message);
  }
}

// Ends with the box visible and in front, whether it was hidden or open behind other windows.
void TemporiApp::AboutRequested() {
  if (about_window_->IsHidden()) about_window_->Show();
  if (!about_window_->IsHidden()) {
    about_window_->Hide();
    about_window_->Show();
  }
}
