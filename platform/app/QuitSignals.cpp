#include "platform/app/QuitSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

#include "platform/app/AppDefs.h"
#include "platform/app/Application.h"

namespace platform {
namespace {

int signal_pipe[2] = {-1, -1};

void NoteSignal(int) {
  const int saved = errno;
  const char byte = 0;
  // A full pipe already holds a request.
  [[maybe_unused]] ssize_t written = write(signal_pipe[1], &byte, 1);
  errno = saved;
}

void TakeSignals() {
  char bytes[64];
  while (read(signal_pipe[0], bytes, sizeof bytes) > 0) {
  }
  if (be_app != nullptr) be_app->PostMessage(B_QUIT_REQUESTED);
}

}  // namespace

void QuitOnSignals() {
  if (signal_pipe[0] >= 0 || pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  // The notifier and the pipe last as long as the process: a signal may come at any time.
  auto* notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read);
  QObject::connect(notifier, &QSocketNotifier::activated, [] { TakeSignals(); });
  struct sigaction action = {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction before = {};
    // One the starter has set to be ignored (nohup, a shell's background job) stays ignored.
    if (sigaction(signal_number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(signal_number, &action, nullptr);
  }
}

}  // namespace platform
