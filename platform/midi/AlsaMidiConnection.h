#pragma once

#include <RtMidi.h>

#include <memory>

#include "platform/midi/AlsaPortWatch.h"
#include "platform/midi/MidiSystem.h"

namespace platform {

// The ALSA sequencer through RtMidi, where hardware keyboards appear on a desktop.
class AlsaMidiConnection : public MidiConnection {
 public:
  // Null when the sequencer does not open. `changed` is called as ports come and go.
  static std::unique_ptr<AlsaMidiConnection> Open(MidiReceiver receiver, MidiPortsChanged changed, void* context);

  bool Usable() const override { return true; }
  std::vector<std::string> Sources() override { return Names(input_); }
  std::vector<std::string> Destinations() override { return Names(output_); }
  bool ListenTo(const std::string& source) override { return Connect(input_, source, "MIDI In"); }
  bool TalkTo(const std::string& destination) override { return Connect(output_, destination, "MIDI Out"); }
  void Disconnect() override;
  bool Talking() const override { return output_.isPortOpen(); }
  void Send(const unsigned char* bytes, size_t size) override { output_.sendMessage(bytes, size); }

 private:
  AlsaMidiConnection(MidiReceiver receiver, MidiPortsChanged changed, void* context);
  static void Forward(double, std::vector<unsigned char>* bytes, void* connection);
  static std::vector<std::string> Names(RtMidi& side);
  static bool Connect(RtMidi& side, const std::string& other, const char* own_name);

  RtMidiIn input_;
  RtMidiOut output_;
  MidiReceiver receiver_;
  void* context_;
  std::unique_ptr<AlsaPortWatch> watch_;  // last: it stops first
};

}  // namespace platform
