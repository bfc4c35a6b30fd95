#include "platform/app/QtStart.h"

#include <unistd.h>

#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr const char* kProgramName = "tempori";

// Qt's messages while its application is made: they wait here and go out once it is made, unless
// it fails.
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

}  // namespace

QApplication* NewQtApplication() {
  // Qt keeps references to these for the life of the process.
  static int argc = 1;
  static std::string name = kProgramName;
  static char* argv[] = {name.data(), nullptr};
  StartUpMessages::previous = qInstallMessageHandler(StartUpMessages::Hold);
  auto* qt = new QApplication(argc, argv);
  StartUpMessages::Release();
  // Qt has set the C library to the desktop's locale; libraries such as FFmpeg parse numbers with
  // strtod. QLocale, which Qt's own texts use, reads the environment and still follows it.
  std::setlocale(LC_NUMERIC, "C");
  return qt;
}

}  // namespace platform
