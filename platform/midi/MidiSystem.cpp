#include "platform/midi/MidiSystem.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <cctype>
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

// RtMidi warns on stderr when no JACK server runs, so ask first; this never starts a server.
bool JackServerRuns() {
  jack_client_t* client = jack_client_open(kClientName, JackNoStartServer, nullptr);
  if (client == nullptr) return false;
  jack_client_close(client);
  return true;
}

template <typename Side>
std::unique_ptr<Side> Connect(RtMidi::Api api) {
  try {
    auto side = std::make_unique<Side>(api, kClientName);
    side->setErrorCallback(IgnoreRtMidiError);
    return side;
  } catch (const RtMidiError&) {
    return nullptr;
  }
}

}  // namespace

MidiEndpoints ConnectToMidiSystem() {
  SilenceMidiLibraries();
  RtMidi::Api api;
  if (AlsaSequencerOpens())
    api = RtMidi::LINUX_ALSA;
  else if (JackServerRuns())
    api = RtMidi::UNIX_JACK;
  else
    return {};
  MidiEndpoints endpoints{Connect<RtMidiIn>(api), Connect<RtMidiOut>(api)};
  if (endpoints.input == nullptr || endpoints.output == nullptr) return {};
  return endpoints;
}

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
