#include <execinfo.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A crash prints where it happened, so that one seen once on another machine can be found.
// The sanitizer builds have a report of their own.
#ifndef __SANITIZE_ADDRESS__
void ReportCrash(int signal) {
  void* frames[64];
  const int count = backtrace(frames, 64);
  backtrace_symbols_fd(frames, count, STDERR_FILENO);
  std::signal(signal, SIG_DFL);
  raise(signal);
}

void ReportCrashes() {
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, ReportCrash);
}
#else
void ReportCrashes() {}
#endif

// The tests' own runtime folder, removed when they end.
std::string runtime_directory = "/tmp/tempori-tests-XXXXXX";

void RemoveRuntimeDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(runtime_directory, ignored);
}

}  // namespace

// Tests run headless unless told otherwise, and never in the user's own runtime directory.
int main(int argc, char** argv) {
  ReportCrashes();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (getenv("XDG_RUNTIME_DIR") == nullptr) {
    if (mkdtemp(runtime_directory.data()) != nullptr) {
      setenv("XDG_RUNTIME_DIR", runtime_directory.c_str(), 1);
      std::atexit(RemoveRuntimeDirectory);
    }
  }
  // Nor the user's MIDI system: no ALSA sequencer, and JACK only where a test starts its own.
  setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
  setenv("JACK_DEFAULT_SERVER", "tempori-tests-without-server", 1);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
