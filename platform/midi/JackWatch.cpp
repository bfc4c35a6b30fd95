#include "platform/midi/JackWatch.h"

#include <jack/uuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/midi/JackClientOpen.h"
#include "platform/midi/MidiSystem.h"

namespace platform {
namespace {

// Whether the JACK server that libjack would reach listens on its socket. libjack sets up files
// of its own in /dev/shm before it tries the server, which costs time and can fail aloud.
bool JackServerListens() {
  const char* server = std::getenv("JACK_DEFAULT_SERVER");
  std::string socket = "/dev/shm/jack_" + std::string(server != nullptr && *server != '\0' ? server : "default") + "_" +
                       std::to_string(getuid()) + "_0";
  struct stat info;
  return stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

std::mutex watches_mutex;
auto* watches = new std::vector<std::unique_ptr<JackWatch>>;

}  // namespace

JackWatch* JackWatch::OfRunningServer() {
  std::lock_guard lock(watches_mutex);
  if (!watches->empty() && watches->back()->Alive()) return watches->back().get();
  if (!JackServerListens()) return nullptr;
  jack_client_t* client = OpenJackClient(kMidiClientName);
  if (client == nullptr) return nullptr;
  if (watches->empty()) std::atexit(SayGoodbye);
  watches->push_back(std::unique_ptr<JackWatch>(new JackWatch(client)));
  return watches->back().get();
}

// A client left open makes its server wait for it when the server is stopped.
void JackWatch::SayGoodbye() {
  std::lock_guard lock(watches_mutex);
  for (const std::unique_ptr<JackWatch>& watch : *watches)
    if (watch->Alive()) jack_client_close(watch->client_);
}

JackWatch::JackWatch(jack_client_t* client) : client_(client) { jack_on_shutdown(client_, NoteShutdown, this); }

void JackWatch::NoteShutdown(void* watch) { static_cast<JackWatch*>(watch)->gone_ = true; }

bool JackWatch::Alive() {
  if (!gone_ && !HasClient(jack_get_client_name(client_))) gone_ = true;
  return !gone_;
}

bool JackWatch::HasClient(const std::string& name) {
  char* uuid = jack_get_uuid_for_client_name(client_, name.c_str());
  const bool found = uuid != nullptr;
  jack_free(uuid);
  return found;
}

}  // namespace platform
