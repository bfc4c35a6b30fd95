/*
 * Exchanges MIDI with other JACK clients through a Cycle shared with JACK's threads. Send queues
 * events in a ring buffer, and Process moves them into the output port's buffer and adds the
 * clock's ticks; incoming events go from Process to the inbox, which calls the receiver on its own
 * thread. Open sets up the callbacks and ports before it activates the client. The Cycle must
 * outlive all of JACK's use of it, so the destructor either closes the client first or, when the
 * server is gone, keeps the Cycle for good.
 */
#include "platform/midi/JackMidiClient.h"

#include <jack/midiport.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "platform/midi/JackClientOpen.h"
#include "platform/midi/JackWatch.h"

namespace platform {
namespace {

// Room for a thousand queued events between two cycles.
constexpr size_t kOutgoingBytes = 16384;
// Each queued event: its size, then its bytes.
using EventSize = uint32_t;

// Null both for a port not asked for and for one that failed; Open tells them apart by the name.
jack_port_t* RegisterPort(jack_client_t* client, const char* name, unsigned long flags) {
  return name != nullptr ? jack_port_register(client, name, JACK_DEFAULT_MIDI_TYPE, flags, 0) : nullptr;
}

}  // namespace

// What a client of a gone server used, to the end of the process.
void JackMidiClient::KeepForever(std::unique_ptr<Cycle> cycle) {
  static std::mutex mutex;
  // Allocated and never deleted, so the end of the process does not destroy the cycles while
  // libjack's threads may still use them.
  static auto* kept = new std::vector<std::unique_ptr<Cycle>>;
  std::lock_guard lock(mutex);
  kept->push_back(std::move(cycle));
}

// Microseconds since the first cycle. At 48000 frames a second, frame 96000 with offset 240 gives
// 96240 * 1000000 / 48000 = 2005000.
int64_t JackMidiClient::Cycle::EventTime(jack_nframes_t offset) const {
  return (frames + int64_t(offset)) * 1000000 / int64_t(rate);
}

JackMidiClient::Cycle::~Cycle() {
  if (outgoing != nullptr) jack_ringbuffer_free(outgoing);
}

std::unique_ptr<JackMidiClient> JackMidiClient::Open(const char* name, const char* input_port, const char* output_port,
                                                     MidiReceiver receiver, void* context, MidiPortsChanged changed) {
  JackWatch* watch = JackWatch::OfRunningServer();
  if (watch == nullptr) return nullptr;
  jack_client_t* client = OpenJackClient(name, [watch](const std::string& other) { return watch->HasClient(other); });
  if (client == nullptr) return nullptr;
  auto cycle = std::make_unique<Cycle>();
  cycle->client = client;
  cycle->rate = jack_get_sample_rate(client);
  if (input_port != nullptr && receiver != nullptr) cycle->incoming = MidiInbox::Open(receiver, context, changed);
  cycle->outgoing = jack_ringbuffer_create(kOutgoingBytes);
  // Both callbacks end in TellPortsChanged, which uses the inbox without a null check, so they are
  // set only when there is one.
  if (changed != nullptr && cycle->incoming != nullptr) {
    jack_on_shutdown(client, ServerGone, cycle.get());
    if (jack_set_port_registration_callback(client, PortRegistered, cycle.get()) != 0) {
      jack_client_close(client);
      return nullptr;
    }
  }
  cycle->input = RegisterPort(client, input_port, JackPortIsInput);
  cycle->output = RegisterPort(client, output_port, JackPortIsOutput);
  const bool ports_made =
      (input_port == nullptr || cycle->input != nullptr) && (output_port == nullptr || cycle->output != nullptr);
  const bool inbox_made = input_port == nullptr || receiver == nullptr || cycle->incoming != nullptr;
  // Activation comes last, as Process may run from then on and reads the ports and the queue
  // without a lock. On failure the client is closed before the Cycle is freed.
  if (cycle->outgoing == nullptr || !ports_made || !inbox_made ||
      jack_set_process_callback(client, Process, cycle.get()) != 0 || jack_activate(client) != 0) {
    jack_client_close(client);
    return nullptr;
  }
  return std::unique_ptr<JackMidiClient>(new JackMidiClient(client, watch, std::move(cycle)));
}

JackMidiClient::JackMidiClient(jack_client_t* client, JackWatch* watch, std::unique_ptr<Cycle> cycle)
    : client_(client), watch_(watch), cycle_(std::move(cycle)) {}

JackMidiClient::~JackMidiClient() {
  if (!Usable()) {
    // Set before the inbox closes, so callbacks that start later return without touching it.
    cycle_->silenced = true;
    if (cycle_->incoming != nullptr) cycle_->incoming->Close();
    KeepForever(std::move(cycle_));  // its server's client stays open
    return;
  }
  // Stopped first, so its ports go while no cycle runs.
  jack_deactivate(client_);
  // The Cycle is freed after this, with the members, when no callback can reach it.
  jack_client_close(client_);
}

// On JACK's process thread; nothing here waits or allocates.
int JackMidiClient::Process(jack_nframes_t frames, void* arg) {
  auto* cycle = static_cast<Cycle*>(arg);
  if (cycle->silenced) return 0;
  // The frame counter is 32 bits wide; the differences of its values are not.
  const jack_nframes_t start = jack_last_frame_time(cycle->client);
  // The unsigned difference survives the counter's wrap: from 4294967040 to 256 is 512 frames. It
  // also covers skipped cycles, so event times keep up with the server. The first cycle counts as
  // 0, as there is no earlier start to subtract.
  cycle->frames = cycle->frames < 0 ? 0 : cycle->frames + int64_t(jack_nframes_t(start - cycle->last_cycle_start));
  cycle->last_cycle_start = start;
  if (cycle->input != nullptr && cycle->incoming != nullptr) {
    void* buffer = jack_port_get_buffer(cycle->input, frames);
    const uint32_t count = jack_midi_get_event_count(buffer);
    for (uint32_t index = 0; index < count; ++index) {
      jack_midi_event_t event;
      if (jack_midi_event_get(&event, buffer, index) == 0)
        cycle->incoming->Put(event.buffer, event.size, cycle->EventTime(event.time));
    }
    if (count > 0) cycle->incoming->Wake();
  }
  if (cycle->output != nullptr) {
    void* buffer = jack_port_get_buffer(cycle->output, frames);
    // JACK does not empty an output buffer between cycles, so this is needed even when nothing is
    // sent.
    jack_midi_clear_buffer(buffer);
    EventSize size = 0;
    // Send writes the size and the bytes separately, so the size may be visible alone. A 3-byte
    // message needs 4 + 3 = 7 readable bytes; with fewer it waits for a later cycle.
    while (jack_ringbuffer_peek(cycle->outgoing, reinterpret_cast<char*>(&size), sizeof size) == sizeof size &&
           jack_ringbuffer_read_space(cycle->outgoing) >= sizeof size + size) {
      jack_midi_data_t* slot = jack_midi_event_reserve(buffer, 0, size);
      // Only peeked at so far, so the event stays whole at the head of the queue.
      if (slot == nullptr) break;  // this cycle is full
      jack_ringbuffer_read_advance(cycle->outgoing, sizeof size);
      jack_ringbuffer_read(cycle->outgoing, reinterpret_cast<char*>(slot), size);
    }
    // Last, because JACK wants a buffer's events in order of time: the queued ones are all at
    // offset 0, and ticks may lie later.
    cycle->clock.Make(buffer, cycle->frames, frames, cycle->rate);
  }
  return 0;
}

// On the process thread, after the cycle's other events: the ticks of this cycle at their
// frames, so that the clock is as steady as the frames are. Ticks of cycles the server skipped go
// out at once, and the grid stays where it was.
void JackMidiClient::Clock::Make(void* buffer, int64_t start, jack_nframes_t frames, jack_nframes_t rate) {
  constexpr jack_midi_data_t kTick = 0xF8, kStart = 0xFA, kStop = 0xFC;
  constexpr long kTicksPerBeat = 24;
  // Read once, so a tempo set meanwhile cannot change the decisions within this cycle.
  const double asked = wanted;
  if (!running && asked > 0) {
    running = true;
    tempo = asked;
    next_tick = double(start);
    ticks = 0;
    jack_midi_event_write(buffer, 0, &kStart, 1);
  } else if (running && !(asked > 0)) {
    running = false;
    jack_midi_event_write(buffer, 0, &kStop, 1);
  }
  // Beyond this point the tempo asked for is above zero, so the division below is sound.
  if (!running) return;
  const double end = double(start + frames);
  // At 48000 frames a second and 120 beats a minute, ticks are 48000 * 60 / (120 * 24) = 1000
  // frames apart. In a cycle of 256 frames starting at 768, the tick at 1000 gets offset 232. The
  // position keeps its fraction, so rounding an offset does not add up over time.
  while (next_tick < end) {
    const double offset = next_tick - double(start);
    jack_midi_event_write(buffer, offset > 0 ? jack_nframes_t(offset) : 0, &kTick, 1);
    if (ticks++ % kTicksPerBeat == 0) tempo = asked;  // a beat starts: a new tempo from here on
    next_tick += double(rate) * 60 / (tempo * double(kTicksPerBeat));
  }
}

// On JACK's notification thread, not its process thread; told on the inbox's thread.
void JackMidiClient::PortRegistered(jack_port_id_t, int, void* cycle) { TellPortsChanged(static_cast<Cycle*>(cycle)); }

void JackMidiClient::ServerGone(void* cycle) { TellPortsChanged(static_cast<Cycle*>(cycle)); }

void JackMidiClient::TellPortsChanged(Cycle* cycle) {
  if (!cycle->silenced) cycle->incoming->TellPortsChanged();
}

bool JackMidiClient::Usable() const { return watch_->Alive(); }

std::vector<std::string> JackMidiClient::Ports(unsigned long flags) const {
  std::vector<std::string> names;
  // Full names, as jack_connect takes them; null when no port matches, which the loop treats as an
  // empty list.
  const char** ports = jack_get_ports(client_, nullptr, JACK_DEFAULT_MIDI_TYPE, flags);
  for (const char** port = ports; port != nullptr && *port != nullptr; ++port) names.emplace_back(*port);
  jack_free(ports);
  return names;
}

// The flag is seen from the other port: what it puts out is a source here.
std::vector<std::string> JackMidiClient::Sources() { return Ports(JackPortIsOutput); }

std::vector<std::string> JackMidiClient::Destinations() { return Ports(JackPortIsInput); }

bool JackMidiClient::Connect(jack_port_t* own, const std::string& other, bool own_is_source) {
  if (own == nullptr) return false;
  // Old connections go first, so a failed connect leaves the port unconnected.
  jack_port_disconnect(client_, own);
  const char* own_name = jack_port_name(own);
  const int result =
      own_is_source ? jack_connect(client_, own_name, other.c_str()) : jack_connect(client_, other.c_str(), own_name);
  // A connection that already exists counts as made.
  return result == 0 || result == EEXIST;
}

bool JackMidiClient::ListenTo(const std::string& source) { return Connect(cycle_->input, source, false); }

bool JackMidiClient::TalkTo(const std::string& destination) {
  // Holds the outcome of the last attempt until Disconnect clears it.
  talking_ = Connect(cycle_->output, destination, true);
  return talking_;
}

void JackMidiClient::Disconnect() {
  talking_ = false;
  for (jack_port_t* own : {cycle_->input, cycle_->output})
    if (own != nullptr) jack_port_disconnect(client_, own);
}

bool JackMidiClient::Talking() const { return talking_; }

void JackMidiClient::Send(const unsigned char* bytes, size_t size) {
  if (cycle_->output == nullptr || size == 0) return;
  const EventSize header = EventSize(size);
  // The ring buffer allows one writer and one reader at a time. The lock keeps senders apart,
  // while Process reads without it and never waits for them.
  std::lock_guard lock(send_mutex_);
  // Checked for size and bytes together, so a size is never queued without its message.
  if (jack_ringbuffer_write_space(cycle_->outgoing) < sizeof header + size) return;  // full: dropped
  jack_ringbuffer_write(cycle_->outgoing, reinterpret_cast<const char*>(&header), sizeof header);
  jack_ringbuffer_write(cycle_->outgoing, reinterpret_cast<const char*>(bytes), size);
}

}  // namespace platform
