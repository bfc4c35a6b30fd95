#pragma once

#include <alsa/asoundlib.h>

#include <memory>
#include <thread>

#include "platform/midi/MidiSystem.h"

namespace platform {

// Listens to the ALSA sequencer's announcements, on a thread of its own, and calls `changed`
// whenever a client or a port comes, goes or changes: a keyboard plugged in or pulled out.
class AlsaPortWatch {
 public:
  // Null when the sequencer does not open.
  static std::unique_ptr<AlsaPortWatch> Open(MidiPortsChanged changed, void* context);
  // Once it has returned, `changed` is not being called.
  ~AlsaPortWatch();

 private:
  AlsaPortWatch(snd_seq_t* sequencer, int wake, MidiPortsChanged changed, void* context);
  void Run();
  // Reads every event waiting; whether one of them announced a change.
  bool ReadAnnouncements();

  snd_seq_t* sequencer_;
  int wake_;  // an eventfd written to end the thread
  MidiPortsChanged changed_;
  void* context_;
  std::thread thread_;
};

}  // namespace platform
