#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Every MIDI client of this program goes by this name, so its own ports can be told apart.
inline constexpr const char* kMidiClientName = "Tempori";

// Called with each complete event that arrives but system exclusive, on a thread of the MIDI
// system's own: never JACK's process thread, so it may lock and allocate. The time is when the
// event arrived, in microseconds of the connection's own clock: on JACK the frames counted at
// the server's rate (exact for events a peer placed at their frames), on ALSA the system's.
using MidiReceiver = void (*)(const unsigned char* bytes, size_t size, int64_t time, void* context);
// Called when ports of the MIDI system may have come or gone, or the system itself has gone, on
// a thread of the MIDI system's own. It may only note the change or send a message.
using MidiPortsChanged = void (*)(void* context);

// One connection to the MIDI system the machine offers: the ALSA sequencer where it opens
// (where hardware keyboards appear), otherwise a running JACK server. It has an input and an
// output, each connected to at most one port of another program or device. Nothing of the MIDI
// system reaches stderr.
class MidiConnection {
 public:
  // Null at once when there is neither. Both callbacks get the context.
  static std::unique_ptr<MidiConnection> Open(MidiReceiver receiver, MidiPortsChanged changed, void* context);
  virtual ~MidiConnection() = default;

  // False once the JACK server it belongs to has gone: then nothing of it may be used.
  virtual bool Usable() const = 0;
  // The whole names of the ports that can feed the input, or take the output, in the system's
  // order, this program's own among them.
  virtual std::vector<std::string> Sources() = 0;
  virtual std::vector<std::string> Destinations() = 0;
  // Each ends that side's earlier connection first.
  virtual bool ListenTo(const std::string& source) = 0;
  virtual bool TalkTo(const std::string& destination) = 0;
  // Both sides.
  virtual void Disconnect() = 0;
  virtual bool Talking() const = 0;
  virtual void Send(const unsigned char* bytes, size_t size) = 0;
  // MIDI clock through the output from now on, 24 ticks a quarter note at that tempo: a start
  // before the first tick, a new tempo from the next beat on; 0 ends it with a stop.
  virtual void SendClock(double bpm) = 0;
};

// The names without this program's own ports.
std::vector<std::string> OthersPorts(const std::vector<std::string>& names);

// Whether a client name is one of this program's: its own name, numbered by JACK ("-01" to
// "-99") or by this program beyond ("-100" on).
bool IsOwnClient(const std::string& client);

// The device a port belongs to: the client part of "client:port", without the "-01" that JACK
// appends when a client name is taken twice.
std::string DeviceOf(const std::string& port_name);

}  // namespace platform
