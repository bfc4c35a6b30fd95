#include "platform/app/Application.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStyleFactory>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/app/AppDefs.h"
#include "platform/app/Message.h"
#include "platform/app/MessagePump.h"
#include "platform/interface/Accessible.h"
#include "platform/interface/Window.h"

BApplication* be_app = nullptr;

namespace {

constexpr const char* kProgramName = "tempori";

// Where no display can be opened Qt writes several lines and aborts with a core dump. While the
// Qt application is made, its messages wait here: on that failure the user reads one line and
// the program ends with status 1; otherwise they go out as usual.
struct StartUpMessages {
  static inline QtMessageHandler previous = nullptr;
  static inline std::vector<std::pair<QtMsgType, QString>> held;

  static void Hold(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg) {
      held.emplace_back(type, text);
      return;
    }
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "%s: no display could be opened (DISPLAY=%s)\n", kProgramName,
                 display != nullptr && *display != 0 ? display : "<not set>");
    std::fflush(stderr);
    _exit(1);
  }

  static void Release() {
    qInstallMessageHandler(previous);
    for (const auto& [type, text] : held) qt_message_output(type, QMessageLogContext(), text);
    held.clear();
  }
};

QApplication* NewQtApplication() {
  // Qt keeps references to these for the life of the process.
  static int argc = 1;
  static std::string name = kProgramName;
  static char* argv[] = {name.data(), nullptr};
  StartUpMessages::previous = qInstallMessageHandler(StartUpMessages::Hold);
  auto* qt = new QApplication(argc, argv);
  StartUpMessages::Release();
  return qt;
}

void EnsureQtApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  auto* qt = NewQtApplication();
  // Qt has set the C library to the desktop's locale. Numbers are written and read as in the C
  // locale everywhere in the process, also inside the libraries (FFmpeg parses with strtod);
  // Qt's own texts and dialogs follow the desktop through QLocale, which reads the environment.
  std::setlocale(LC_NUMERIC, "C");
  qt->setQuitOnLastWindowClosed(false);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  // The icons embedded in the executable, one file per size.
  QIcon icon;
  QDir icons(QStringLiteral(":/icons"));
  for (const QString& file : icons.entryList(QDir::Files)) icon.addFile(icons.filePath(file));
  QApplication::setWindowIcon(icon);
  // Lets the desktop match the windows to the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(TEMPORI_APP_ID));
  platform::InstallAccessibleViews();
}

}  // namespace

BApplication::BApplication(const char* signature)
    : BLooper((EnsureQtApplication(), "application")), signature_(signature ? signature : "") {
  be_app = this;
}

BApplication::~BApplication() {
  while (!windows_.empty()) delete windows_.back();
  platform::MessagePump::Instance().DeletePending();
  if (be_app == this) be_app = nullptr;
}

void BApplication::Run() {
  if (!IsQuitting()) QApplication::exec();
}

void BApplication::Quit() {
  if (IsQuitting()) return;
  StopTakingMessages();
  for (BWindow* window : std::vector<BWindow*>(windows_)) window->Quit();
  QCoreApplication::exit(0);
}

bool BApplication::QuitRequested() {
  for (BWindow* window : std::vector<BWindow*>(windows_)) {
    if (!window->QuitRequested()) return false;
    window->Quit();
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
  return windows_[size_t(index)];
}

void BApplication::AddWindow(BWindow* window) { windows_.push_back(window); }

void BApplication::RemoveWindow(BWindow* window) {
  windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}
