#include "app/TemporiApp.h"

#include "platform/app/Message.h"
#include "window/MainMenuWindow.h"
#include "window/MessageCodes.h"

TemporiApp::TemporiApp() : BApplication(kTemporiSignature) {
  new MainMenuWindow(kMainWindowFrame);
}

void TemporiApp::MessageReceived(BMessage* message) {
  switch (message->what) {
    case codes::kWindowOpened:
      ++open_window_count_;
      break;
    case codes::kWindowClosed:
      if (--open_window_count_ == 0) Quit();
      break;
    default:
      BApplication::MessageReceived(message);
  }
}

// The about box comes with the panel artwork.
void TemporiApp::AboutRequested() {}
