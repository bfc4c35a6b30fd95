#include "platform/midi/AlsaMidiConnection.h"

#include <alsa/asoundlib.h>

namespace platform {
namespace {

void IgnoreRtMidiError(RtMidiError::Type, const std::string&, void*) {}

// RtMidi reports a sequencer it cannot open on stderr before it throws, so ask first.
bool AlsaSequencerOpens() {
  snd_seq_t* sequencer = nullptr;
  if (snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0) return false;
  snd_seq_close(sequencer);
  return true;
}

}  // namespace

std::unique_ptr<AlsaMidiConnection> AlsaMidiConnection::Open(MidiReceiver receiver, MidiPortsChanged changed,
                                                             void* context) {
  if (!AlsaSequencerOpens()) return nullptr;
  try {
    return std::unique_ptr<AlsaMidiConnection>(new AlsaMidiConnection(receiver, changed, context));
  } catch (const RtMidiError&) {
    return nullptr;
  }
}

AlsaMidiConnection::AlsaMidiConnection(MidiReceiver receiver, MidiPortsChanged changed, void* context)
    : input_(RtMidi::LINUX_ALSA, kMidiClientName),
      output_(RtMidi::LINUX_ALSA, kMidiClientName),
      receiver_(receiver),
      context_(context),
      watch_(AlsaPortWatch::Open(changed, context)) {
  input_.setErrorCallback(IgnoreRtMidiError);
  output_.setErrorCallback(IgnoreRtMidiError);
  input_.setCallback(Forward, this);
}

void AlsaMidiConnection::Forward(double, std::vector<unsigned char>* bytes, void* connection) {
  auto* self = static_cast<AlsaMidiConnection*>(connection);
  if (!bytes->empty()) self->receiver_(bytes->data(), bytes->size(), self->context_);
}

std::vector<std::string> AlsaMidiConnection::Names(RtMidi& side) {
  std::vector<std::string> names;
  const unsigned int count = side.getPortCount();
  for (unsigned int index = 0; index < count; ++index) names.push_back(side.getPortName(index));
  return names;
}

// Indexes shift as ports come and go, so the port is looked up right before it is opened.
bool AlsaMidiConnection::Connect(RtMidi& side, const std::string& other, const char* own_name) {
  side.closePort();
  const std::vector<std::string> names = Names(side);
  for (unsigned int index = 0; index < names.size(); ++index) {
    if (names[index] != other) continue;
    side.openPort(index, own_name);
    return side.isPortOpen();
  }
  return false;
}

void AlsaMidiConnection::Disconnect() {
  input_.closePort();
  output_.closePort();
}

}  // namespace platform
