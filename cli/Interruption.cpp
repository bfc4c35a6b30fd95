#include "cli/Interruption.h"

#include <csignal>

namespace cli {
namespace {

std::atomic<bool> interrupted{false};
volatile std::sig_atomic_t caught = 0;

void Note(int signal) {
  caught = signal;
  interrupted = true;
}

}  // namespace

void CatchInterruptions() {
  static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction action = {};
    if (sigaction(signal, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) continue;
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // A read or write of the file under way goes on rather than failing half done.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
  }
}

const std::atomic<bool>& Interrupted() { return interrupted; }

void EndIfInterrupted() {
  if (!interrupted) return;
  const int signal = caught;
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace cli
