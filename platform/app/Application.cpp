#include "platform/app/Application.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <algorithm>

#include "platform/app/AppDefs.h"
#include "platform/app/FocusRingStyle.h"
#include "platform/app/FontPreload.h"
#include "platform/app/Message.h"
#include "platform/app/MessagePump.h"
#include "platform/app/QtStart.h"
#include "platform/app/QuitSignals.h"

BApplication* be_app = nullptr;

// Resources of a static library are linked only when named; this cannot stand in a namespace.
static void LoadEmbeddedIcons() { Q_INIT_RESOURCE(tempori_icons); }

namespace {

void EnsureQtApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  const platform::FontPreload fonts;
  QApplication* qt = platform::NewQtApplication();
  qt->setQuitOnLastWindowClosed(false);
  QApplication::setStyle(platform::NewFocusRingStyle());
  // The icons embedded in the executable, one file per size.
  LoadEmbeddedIcons();
  QIcon icon;
  QDir icons(QStringLiteral(":/icons"));
  for (const QString& file : icons.entryList(QDir::Files)) icon.addFile(icons.filePath(file));
  QApplication::setWindowIcon(icon);
  // Lets the desktop match the windows to the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(TEMPORI_APP_ID));
}

}  // namespace

// The signature is the program's name for the system; the desktop file name set above says it.
BApplication::BApplication(const char*) : BLooper((EnsureQtApplication(), "application")) { be_app = this; }

BApplication::~BApplication() {
  while (!windows_.empty()) delete windows_.back().looper;
  platform::MessagePump::Instance().DeletePending();
  if (be_app == this) be_app = nullptr;
}

void BApplication::Run() {
  if (IsQuitting()) return;
  platform::QuitOnSignals();
  QApplication::exec();
}

void BApplication::Quit() {
  if (IsQuitting()) return;
  StopTakingMessages();
  for (const Window& window : std::vector<Window>(windows_)) window.looper->Quit();
  QCoreApplication::exit(0);
}

bool BApplication::QuitRequested() {
  for (const Window& window : std::vector<Window>(windows_)) {
    if (!window.looper->QuitRequested()) return false;
    window.looper->Quit();
  }
  return true;
}

void BApplication::DispatchMessage(BMessage* message) {
  switch (message->what) {
    case B_QUIT_REQUESTED:
      if (QuitRequested()) Quit();
      break;
    case B_ABOUT_REQUESTED:
      AboutRequested();
      break;
    default:
      MessageReceived(message);
  }
}

BWindow* BApplication::WindowAt(int32 index) const {
  if (index < 0 || size_t(index) >= windows_.size()) return nullptr;
  return windows_[size_t(index)].window;
}

void BApplication::AddWindow(BWindow* window, BLooper* looper) { windows_.push_back({window, looper}); }

void BApplication::RemoveWindow(BWindow* window) {
  std::erase_if(windows_, [window](const Window& added) { return added.window == window; });
}
