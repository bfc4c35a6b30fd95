#include "tests/midi/JackServer.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/kernel/OS.h"

namespace {

constexpr bigtime_t kStartLimit = 10'000'000;
constexpr bigtime_t kStopLimit = 5'000'000;
constexpr bigtime_t kPollInterval = 20'000;

// Starts the command with its output going to the file (discarded without one); a server also
// goes when this thread does.
pid_t Spawn(const char* const argv[], const char* output, bool die_with_parent) {
  pid_t pid = fork();
  if (pid == 0) {
    if (die_with_parent) prctl(PR_SET_PDEATHSIG, SIGTERM);
    int sink = open(output != nullptr ? output : "/dev/null", O_WRONLY | O_APPEND);
    dup2(sink, STDOUT_FILENO);
    dup2(sink, STDERR_FILENO);
    execvp(argv[0], const_cast<char* const*>(argv));
    _exit(127);
  }
  return pid;
}

// Its exit status, or -1.
int RunQuietly(const char* const argv[]) {
  pid_t pid = Spawn(argv, nullptr, false);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// JACK servers on one machine share the names of their clients' sockets, so clients of one
// name on two servers get in each other's way (and there can be no more than eight servers):
// one test process at a time, machine-wide. The lock is held until the process ends.
void TakeTheServerLock() {
  static const int fd = open("/tmp/tempori-tests-jack.lock", O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd >= 0) flock(fd, LOCK_EX);
}

}  // namespace

JackServer::JackServer(bool real_time) {
  TakeTheServerLock();
  static int started = 0;
  name_ = "tempori-test-" + std::to_string(getpid()) + "-" + std::to_string(++started);
  setenv("JACK_DEFAULT_SERVER", name_.c_str(), 1);
  const char* scheduling = real_time ? "--realtime" : "--no-realtime";
  // The server gives a client half a second by default to answer each of its notifications; a
  // sanitizer build on a loaded machine can take longer.
  const char* argv[] = {"jackd", "-n", name_.c_str(), scheduling, "-t",  "4000", "-d",
                        "dummy", "-r", "48000",       "-p",       "256", nullptr};
  std::string log_template = (std::filesystem::temp_directory_path() / "tempori-jackd-XXXXXX").string();
  const int log = mkstemp(log_template.data());
  if (log >= 0) {
    close(log);
    log_path_ = log_template;
  }
  pid_ = Spawn(argv, log_path_.empty() ? nullptr : log_path_.c_str(), true);
  ready_ = pid_ > 0 && WaitUntilReady();
}

JackServer& JackServer::Shared() {
  static JackServer server;
  setenv("JACK_DEFAULT_SERVER", server.name_.c_str(), 1);
  return server;
}

// jack_lsp answers only once the server takes clients.
bool JackServer::WaitUntilReady() {
  const char* argv[] = {"jack_lsp", "-s", name_.c_str(), nullptr};
  for (bigtime_t start = system_time(); system_time() - start < kStartLimit; snooze(kPollInterval)) {
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {  // the server gave up
      pid_ = -1;
      return false;
    }
    if (RunQuietly(argv) == 0) return true;
  }
  return false;
}

JackServer::~JackServer() {
  Stop();
  if (!log_path_.empty()) unlink(log_path_.c_str());
}

std::string JackServer::Log() const {
  std::ifstream log(log_path_);
  return std::string(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
}

void JackServer::Stop() {
  if (pid_ <= 0) return;
  const pid_t pid = pid_;
  pid_ = -1;
  kill(pid, SIGTERM);
  for (bigtime_t start = system_time(); system_time() - start < kStopLimit; snooze(kPollInterval))
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}
