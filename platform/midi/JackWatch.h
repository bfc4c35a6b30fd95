#pragma once

#include <jack/jack.h>

#include <atomic>
#include <string>

namespace platform {

// A JACK server as this process knows it, through a client of its own that is told when the
// server goes. libjack crashes when it closes a client of a server that has gone once any other
// client has been opened since, so nothing of a gone server is closed or used again.
class JackWatch {
 public:
  // The watch of the running server: the last one while its server runs, else a new one; null
  // when no server runs. This never starts a server. Watches live as long as the process: the
  // notice of a server's end may come at any time.
  static JackWatch* OfRunningServer();

  // Asks the server, so a server that has just gone counts as gone before its notice arrives.
  bool Alive();
  // Whether a client of that name is open on the server.
  bool HasClient(const std::string& name);

 private:
  explicit JackWatch(jack_client_t* client);
  static void NoteShutdown(void* watch);
  // At the end of the process, the watches of running servers close.
  static void SayGoodbye();

  jack_client_t* client_;  // closed only when the process ends: it is its tie to the server
  std::atomic<bool> gone_ = false;
};

}  // namespace platform
