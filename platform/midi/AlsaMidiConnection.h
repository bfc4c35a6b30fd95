#pragma once

#include <RtMidi.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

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
  void Send(const unsigned char* bytes, size_t size) override;
  // Made on a thread of its own, which ends with the clock.
  void SendClock(double bpm) override;
  ~AlsaMidiConnection() override;

 private:
  AlsaMidiConnection(MidiReceiver receiver, MidiPortsChanged changed, void* context);
  static void Forward(double, std::vector<unsigned char>* bytes, void* connection);
  static std::vector<std::string> Names(RtMidi& side);
  static bool Connect(RtMidi& side, const std::string& other, const char* own_name);
  void RunClock();

  RtMidiIn input_;
  RtMidiOut output_;
  MidiReceiver receiver_;
  void* context_;
  std::mutex output_mutex_;  // the clock's thread sends too
  std::mutex clock_mutex_;
  std::condition_variable clock_changed_;
  double clock_tempo_ = 0;
  std::thread clock_thread_;
  std::unique_ptr<AlsaPortWatch> watch_;  // last: it stops first
};

}  // namespace platform
