#pragma once

#include <RtMidi.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {

class JackWatch;

// One connection to the MIDI system the machine offers: the ALSA sequencer where it opens
// (where hardware keyboards appear), otherwise a running JACK server. Nothing of the MIDI
// system reaches stderr.
class MidiConnection {
 public:
  // Null at once when there is neither.
  static std::unique_ptr<MidiConnection> Open();
  ~MidiConnection();
  MidiConnection(const MidiConnection&) = delete;
  MidiConnection& operator=(const MidiConnection&) = delete;

  // False once the JACK server it belongs to has gone: then nothing of it may be used.
  bool Usable() const;
  RtMidiIn& Input() { return *input_; }
  RtMidiOut& Output() { return *output_; }

 private:
  MidiConnection(std::unique_ptr<RtMidiIn> input, std::unique_ptr<RtMidiOut> output, JackWatch* jack);

  std::unique_ptr<RtMidiIn> input_;
  std::unique_ptr<RtMidiOut> output_;
  JackWatch* jack_;  // none on ALSA
};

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
