/*
 * Sends MIDI clock from a JACK process callback at the tempo last stored. The constructor opens
 * the client, registers the port and activates; from then on Process runs once a cycle, writes the
 * ticks that fall due in it and carries next_tick_ and ticks_ over to the next.
 */
#include "tests/midi/ClockSource.h"

#include <jack/midiport.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr jack_midi_data_t kTick = 0xF8;
constexpr jack_midi_data_t kStart = 0xFA;
constexpr jack_midi_data_t kStop = 0xFC;
constexpr double kTicksPerBeat = 24;
}  // namespace

ClockSource::ClockSource() : client_(jack_client_open("Clock Source", JackNoStartServer, nullptr)) {
  if (client_ == nullptr) return;
  rate_ = jack_get_sample_rate(client_);
  port_ = jack_port_register(client_, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
  // Activation comes last because Process may run at once, and it uses port_ and rate_.
  active_ = port_ != nullptr && jack_set_process_callback(client_, Process, this) == 0 && jack_activate(client_) == 0;
}

ClockSource::~ClockSource() {
  if (client_ == nullptr) return;
  jack_deactivate(client_);
  jack_client_close(client_);
}

int ClockSource::Process(jack_nframes_t frames, void* arg) {
  auto* source = static_cast<ClockSource*>(arg);
  void* buffer = jack_port_get_buffer(source->port_, frames);
  jack_midi_clear_buffer(buffer);
  const double tempo = source->tempo_;
  if (tempo <= 0) return 0;
  // At 48000 Hz and 120 beats a minute this is 48000 * 60 / (120 * 24) = 1000 frames.
  const double frames_per_tick = source->rate_ * 60 / (tempo * kTicksPerBeat);
  // The frame counter wraps after a day at 48 kHz: long after any test.
  const double start = jack_last_frame_time(source->client_);
  if (source->next_tick_ < 0) source->next_tick_ = start;
  while (source->next_tick_ < start + frames) {
    // An overdue tick has a negative offset and is put on frame 0.
    const auto frame = jack_nframes_t(std::max(0.0, std::floor(source->next_tick_ - start)));
    if (source->ticks_ == 0) jack_midi_event_write(buffer, frame, &kStart, 1);
    jack_midi_event_write(buffer, frame, &kTick, 1);
    if (++source->ticks_ % 48 == 0) jack_midi_event_write(buffer, frame, &kStop, 1);
    source->next_tick_ += frames_per_tick;
  }
  return 0;
}
