#pragma once

#include <sys/types.h>

#include <string>

// A private JACK server on the dummy driver, so MIDI tests need no sound hardware and meet no
// other test's ports. It names itself after the test process, becomes the process's default
// server, and stops with this object, or with the process if that dies first.
// The servers of different test processes take turns.
// A server takes a while to start: tests that leave it running share the process's own.
class JackServer {
 public:
  // A real-time server schedules its clients' process threads before every other thread, where
  // the system allows it, so the load of the machine cannot make a cycle late.
  explicit JackServer(bool real_time = false);
  ~JackServer();
  JackServer(const JackServer&) = delete;
  JackServer& operator=(const JackServer&) = delete;

  // The process's shared server, started on first use; it becomes the default server again.
  static JackServer& Shared();

  // True once the server accepts clients.
  bool Ready() const { return ready_; }
  // Ends the server now, as when it crashes or its user stops it.
  void Stop();
  // Everything the server has written to its output and error streams so far.
  std::string Log() const;

 private:
  bool WaitUntilReady();

  std::string name_;
  std::string log_path_;
  pid_t pid_ = -1;
  bool ready_ = false;
};
