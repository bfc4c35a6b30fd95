#pragma once

#include <RtMidi.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {

// The input and output side of one connection to the MIDI system, or neither.
struct MidiEndpoints {
  std::unique_ptr<RtMidiIn> input;
  std::unique_ptr<RtMidiOut> output;
};

// Connects to the MIDI system this machine offers: the ALSA sequencer where it opens (where
// hardware keyboards appear), otherwise a running JACK server. Without either it returns empty
// endpoints at once. Nothing of the MIDI system reaches stderr.
MidiEndpoints ConnectToMidiSystem();

// The names of the other programs' and devices' ports, in the system's order; the index of
// each in the system's own list goes with it.
struct PortEntry {
  unsigned int index;
  std::string name;
};
std::vector<PortEntry> ListPorts(RtMidi& side);

// The device a port belongs to: the client part of "client:port", without the "-01" that JACK
// appends when a client name is taken twice.
std::string DeviceOf(const std::string& port_name);

}  // namespace platform
