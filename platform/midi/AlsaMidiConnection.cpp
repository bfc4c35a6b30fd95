/*
 * Sends and receives MIDI through the ALSA sequencer and makes a MIDI clock. Messages that arrive
 * go from RtMidi through Forward to the receiver, stamped with the steady clock. Outgoing bytes
 * pass through Send, which locks because both the caller and the clock's thread use it. SendClock
 * stores the tempo, and starts or joins the thread that runs RunClock.
 */
#include "platform/midi/AlsaMidiConnection.h"

#include <alsa/asoundlib.h>

#include <chrono>
#include <cstdint>

namespace platform {
namespace {

void IgnoreRtMidiError(RtMidiError::Type, const std::string&, void*) {}

int64_t NowInMicroseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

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
  input_.ignoreTypes(true, false, true);  // MIDI clock comes through; system exclusive and sensing do not
}

void AlsaMidiConnection::Forward(double, std::vector<unsigned char>* bytes, void* connection) {
  auto* self = static_cast<AlsaMidiConnection*>(connection);
  // RtMidi's own time is a difference from the message before, so it is ignored and the arrival is
  // stamped here.
  if (!bytes->empty()) self->receiver_(bytes->data(), bytes->size(), NowInMicroseconds(), self->context_);
}

std::vector<std::string> AlsaMidiConnection::Names(RtMidi& side) {
  std::vector<std::string> names;
  const unsigned int count = side.getPortCount();
  for (unsigned int index = 0; index < count; ++index) names.push_back(side.getPortName(index));
  return names;
}

// Indexes shift as ports come and go, so the port is looked up right before it is opened.
bool AlsaMidiConnection::Connect(RtMidi& side, const std::string& other, const char* own_name) {
  // Closed before the search, so a name that is not found leaves this side unconnected.
  side.closePort();
  const std::vector<std::string> names = Names(side);
  for (unsigned int index = 0; index < names.size(); ++index) {
    if (names[index] != other) continue;
    side.openPort(index, own_name);
    // With the error callback set, RtMidi does not throw when opening fails, so the port itself is
    // asked.
    return side.isPortOpen();
  }
  return false;
}

// Ends the clock's thread while the output still exists; destroying a std::thread that is still
// joinable would end the program.
AlsaMidiConnection::~AlsaMidiConnection() { SendClock(0); }

void AlsaMidiConnection::Send(const unsigned char* bytes, size_t size) {
  std::lock_guard lock(output_mutex_);
  output_.sendMessage(bytes, size);
}

void AlsaMidiConnection::SendClock(double bpm) {
  {
    std::lock_guard lock(clock_mutex_);
    // Zero, negative and NaN tempos all become 0, which means stopped.
    clock_tempo_ = bpm > 0 ? bpm : 0;
    if (clock_tempo_ > 0 && !clock_thread_.joinable()) clock_thread_ = std::thread([this] { RunClock(); });
  }
  clock_changed_.notify_all();
  if (bpm > 0 || !clock_thread_.joinable()) return;
  // Joined without clock_mutex_, which the thread must take again to see the stop. A later
  // positive tempo then finds no joinable thread and starts a new one.
  clock_thread_.join();
}

// Each tick at its time on the steady clock, however late the one before went out.
void AlsaMidiConnection::RunClock() {
  constexpr unsigned char kTick = 0xF8, kStart = 0xFA, kStop = 0xFC;
  constexpr long kTicksPerBeat = 24;
  Send(&kStart, 1);
  auto next = std::chrono::steady_clock::now();
  std::unique_lock lock(clock_mutex_);
  double tempo = clock_tempo_;
  for (long ticks = 0; clock_tempo_ > 0;) {
    lock.unlock();
    Send(&kTick, 1);
    lock.lock();
    // A new tempo is taken up at ticks 0, 24, 48 and so on. When the clock was stopped during the
    // send, the old tempo stays, so the division below is not by zero.
    if (ticks++ % kTicksPerBeat == 0) tempo = clock_tempo_ > 0 ? clock_tempo_ : tempo;
    // At 120 beats a minute this adds 60 / (120 * 24) seconds, about 20.8 ms.
    next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(60.0 / (tempo * double(kTicksPerBeat))));
    clock_changed_.wait_until(lock, next, [this] { return !(clock_tempo_ > 0); });
  }
  lock.unlock();
  Send(&kStop, 1);
}

void AlsaMidiConnection::Disconnect() {
  input_.closePort();
  output_.closePort();
}

}  // namespace platform
