#include "platform/midi/MidiSystem.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>
#include <jack/uuid.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

// Every MIDI client of this program goes by this name, so its own ports can be told apart.
constexpr const char* kClientName = "Tempori";

void IgnoreJackText(const char*) {}
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
void IgnoreRtMidiError(RtMidiError::Type, const std::string&, void*) {}

void SilenceMidiLibraries() {
  static std::once_flag once;
  std::call_once(once, [] {
    jack_set_error_function(IgnoreJackText);
    jack_set_info_function(IgnoreJackText);
    snd_lib_error_set_handler(IgnoreAlsaError);
  });
}

// RtMidi reports a sequencer it cannot open on stderr before it throws, so ask first.
bool AlsaSequencerOpens() {
  snd_seq_t* sequencer = nullptr;
  if (snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0) return false;
  snd_seq_close(sequencer);
  return true;
}

// Whether the JACK server that libjack would reach listens on its socket. libjack sets up files
// of its own in /dev/shm before it tries the server, which costs time and can fail aloud.
bool JackServerListens() {
  const char* server = std::getenv("JACK_DEFAULT_SERVER");
  std::string socket = "/dev/shm/jack_" + std::string(server != nullptr && *server != '\0' ? server : "default") +
                       "_" + std::to_string(getuid()) + "_0";
  struct stat info;
  return stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

template <typename Side>
std::unique_ptr<Side> NewSide(RtMidi::Api api) {
  try {
    auto side = std::make_unique<Side>(api, kClientName);
    side->setErrorCallback(IgnoreRtMidiError);
    return side;
  } catch (const RtMidiError&) {
    return nullptr;
  }
}

// What belongs to a JACK server that has gone, to the end of the process.
template <typename Side>
void KeepForever(std::unique_ptr<Side> side) {
  static auto* kept = new std::vector<std::unique_ptr<Side>>;
  kept->push_back(std::move(side));
}

}  // namespace

// A JACK server as this process knows it, through a client of its own that is told when the
// server goes. libjack crashes when it closes a client of a server that has gone once any other
// client has been opened since, so nothing of a gone server is closed or used again.
class JackWatch {
 public:
  // The watch of the running server: the last one while its server runs, else a new one; null
  // when no server runs. This never starts a server, and no RtMidi object is made without it,
  // since RtMidi warns on stderr when no server runs. Watches live as long as the process: the
  // notice of a server's end may come at any time.
  static JackWatch* OfRunningServer() {
    static std::mutex mutex;
    static auto* watches = new std::vector<std::unique_ptr<JackWatch>>;
    std::lock_guard lock(mutex);
    if (!watches->empty() && watches->back()->Alive()) return watches->back().get();
    if (!JackServerListens()) return nullptr;
    jack_client_t* client = jack_client_open(kClientName, JackNoStartServer, nullptr);
    if (client == nullptr) return nullptr;
    watches->push_back(std::unique_ptr<JackWatch>(new JackWatch(client)));
    return watches->back().get();
  }

  // Asks the server, so a server that has just gone counts as gone before its notice arrives.
  bool Alive() {
    if (gone_) return false;
    char* uuid = jack_get_uuid_for_client_name(client_, jack_get_client_name(client_));
    if (uuid == nullptr) gone_ = true;
    jack_free(uuid);
    return !gone_;
  }

 private:
  explicit JackWatch(jack_client_t* client) : client_(client) { jack_on_shutdown(client_, NoteShutdown, this); }
  static void NoteShutdown(void* watch) { static_cast<JackWatch*>(watch)->gone_ = true; }

  jack_client_t* client_;  // never closed: it is this process's tie to the server
  std::atomic<bool> gone_ = false;
};

MidiConnection::MidiConnection(std::unique_ptr<RtMidiIn> input, std::unique_ptr<RtMidiOut> output, JackWatch* jack)
    : input_(std::move(input)), output_(std::move(output)), jack_(jack) {}

std::unique_ptr<MidiConnection> MidiConnection::Open() {
  SilenceMidiLibraries();
  RtMidi::Api api = RtMidi::LINUX_ALSA;
  JackWatch* jack = nullptr;
  if (!AlsaSequencerOpens()) {
    jack = JackWatch::OfRunningServer();
    if (jack == nullptr) return nullptr;
    api = RtMidi::UNIX_JACK;
  }
  auto input = NewSide<RtMidiIn>(api);
  auto output = NewSide<RtMidiOut>(api);
  if (input == nullptr || output == nullptr) return nullptr;
  return std::unique_ptr<MidiConnection>(new MidiConnection(std::move(input), std::move(output), jack));
}

MidiConnection::~MidiConnection() {
  if (Usable()) return;  // the RtMidi objects close themselves
  KeepForever(std::move(input_));
  KeepForever(std::move(output_));
}

bool MidiConnection::Usable() const { return jack_ == nullptr || jack_->Alive(); }

std::vector<PortEntry> ListPorts(RtMidi& side) {
  std::vector<PortEntry> ports;
  unsigned int count = side.getPortCount();
  for (unsigned int index = 0; index < count; ++index) {
    std::string name = side.getPortName(index);
    if (!name.empty() && DeviceOf(name) != kClientName) ports.push_back({index, name});
  }
  return ports;
}

std::string DeviceOf(const std::string& port_name) {
  std::string device = port_name.substr(0, port_name.find(':'));
  size_t n = device.size();
  if (n > 3 && device[n - 3] == '-' && std::isdigit(static_cast<unsigned char>(device[n - 2])) &&
      std::isdigit(static_cast<unsigned char>(device[n - 1])))
    device.resize(n - 3);
  return device;
}

}  // namespace platform
