#pragma once

#include <jack/jack.h>
#include <jack/ringbuffer.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/midi/MidiInbox.h"
#include "platform/midi/MidiSystem.h"

namespace platform {

class JackWatch;

// A client of the running JACK server with at most one MIDI input and one MIDI output port.
// Its ports are made before it starts and go only after it has stopped: libjack's process
// thread walks the client's port list, so a port unregistered while it runs can crash it.
// Switching between other ports only connects and disconnects.
class JackMidiClient : public MidiConnection {
 public:
  // Null when no server runs or it takes no client. JACK adds "-01" to "-99" to a name that is
  // taken; past those the client is numbered on from "-100". A null port name makes no port of
  // that kind. The receiver is called on a thread of the client's own, never on JACK's, and so is
  // `changed`, when a port is registered or unregistered and when the server goes (only for a
  // client with an input port and a receiver).
  static std::unique_ptr<JackMidiClient> Open(const char* name, const char* input_port, const char* output_port,
                                              MidiReceiver receiver, void* context, MidiPortsChanged changed = nullptr);
  ~JackMidiClient() override;

  bool Usable() const override;
  std::vector<std::string> Sources() override;
  std::vector<std::string> Destinations() override;
  bool ListenTo(const std::string& source) override;
  bool TalkTo(const std::string& destination) override;
  void Disconnect() override;
  bool Talking() const override;
  // Queued for the next cycle; whatever does not fit into a cycle goes out in the ones after.
  void Send(const unsigned char* bytes, size_t size) override;
  // Made on the process thread: each tick lies at its frame.
  void SendClock(double bpm) override { cycle_->clock.wanted = bpm; }

 private:
  // The clock sent: the tempo asked for, and on the process thread what it is making.
  struct Clock {
    std::atomic<double> wanted = 0;
    bool running = false;
    double tempo = 0;
    double next_tick = 0;  // in the frames since the first cycle
    long ticks = 0;
    void Make(void* buffer, int64_t start, jack_nframes_t frames, jack_nframes_t rate);
  };
  // What the process thread uses; it outlives the client when a gone server keeps that open.
  struct Cycle {
    Clock clock;
    jack_port_t* input = nullptr;
    jack_port_t* output = nullptr;
    jack_ringbuffer_t* outgoing = nullptr;
    std::unique_ptr<MidiInbox> incoming;  // none without an input port and a receiver
    std::atomic<bool> silenced = false;
    // The frames since the first cycle, at the server's rate, for the time of an event.
    jack_client_t* client = nullptr;
    jack_nframes_t rate = 48000;
    jack_nframes_t last_cycle_start = 0;
    int64_t frames = -1;  // none before the first cycle
    int64_t EventTime(jack_nframes_t offset) const;
    ~Cycle();
  };

  JackMidiClient(jack_client_t* client, JackWatch* watch, std::unique_ptr<Cycle> cycle);
  static void KeepForever(std::unique_ptr<Cycle> cycle);
  static int Process(jack_nframes_t frames, void* cycle);
  static void PortRegistered(jack_port_id_t, int, void* cycle);
  static void ServerGone(void* cycle);
  static void TellPortsChanged(Cycle* cycle);
  std::vector<std::string> Ports(unsigned long flags) const;
  bool Connect(jack_port_t* own, const std::string& other, bool own_is_source);

  jack_client_t* client_;
  JackWatch* watch_;
  std::unique_ptr<Cycle> cycle_;
  std::mutex send_mutex_;
  bool talking_ = false;
};

}  // namespace platform
