/*
 * Fills each JACK cycle's MIDI buffer with note-ons until a requested count has been used up. Play
 * hands the request to the process callback through atomics, and the callback counts it down.
 */
#include "tests/midi/MidiFlood.h"

#include <jack/midiport.h>
#include <sched.h>

namespace {
constexpr size_t kNoteOnSize = 3;
}  // namespace

MidiFlood::MidiFlood() : client_(jack_client_open("Flood", JackNoStartServer, nullptr)) {
  if (client_ == nullptr) return;
  port_ = jack_port_register(client_, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
  active_ = port_ != nullptr && jack_set_process_callback(client_, Process, this) == 0 && jack_activate(client_) == 0;
}

MidiFlood::~MidiFlood() {
  if (client_ == nullptr) return;
  jack_deactivate(client_);
  jack_client_close(client_);
}

void MidiFlood::Play(long count, int last) {
  last_ = last;
  remaining_ = count;
}

int MidiFlood::Process(jack_nframes_t frames, void* arg) {
  auto* flood = static_cast<MidiFlood*>(arg);
  // Zero asks about the calling thread, which in this callback is JACK's process thread.
  flood->real_time_ = sched_getscheduler(0) != SCHED_OTHER;
  void* buffer = jack_port_get_buffer(flood->port_, frames);
  jack_midi_clear_buffer(buffer);
  const int last = flood->last_;
  long start = flood->remaining_;
  long remaining = start;
  while (remaining > 0 && jack_midi_max_event_size(buffer) >= kNoteOnSize) {
    jack_midi_data_t* event = jack_midi_event_reserve(buffer, 0, kNoteOnSize);
    if (event == nullptr) break;
    // The offset added to the last note runs from 1 to 127, so modulo 128 cannot give that note
    // early. With last 60 and 3 remaining, the notes are 64, 63 and 60.
    const int note = remaining == 1 ? last : (last + 1 + int(remaining % 127)) % 128;
    event[0] = jack_midi_data_t(0x90 | (remaining % 16));
    event[1] = jack_midi_data_t(note);
    event[2] = 100;
    --remaining;
  }
  // A Play that came during this cycle wins.
  if (remaining != start) flood->remaining_.compare_exchange_strong(start, remaining);
  return 0;
}
