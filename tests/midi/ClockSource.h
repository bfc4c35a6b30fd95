#pragma once

#include <jack/jack.h>

#include <atomic>

// A drum machine sending MIDI clock through its port "Clock Source:out": 24 ticks a quarter
// note, each at the frame its tempo puts it on, so the clock is as steady as the frames (ticks of
// a cycle the server skipped go out at the next); a start before the first tick and a stop with
// every 48th (which a follower ignores).
class ClockSource {
 public:
  ClockSource();
  ~ClockSource();
  ClockSource(const ClockSource&) = delete;
  ClockSource& operator=(const ClockSource&) = delete;

  bool Ready() const { return active_; }
  // From the next cycle on; 0 sends nothing.
  void SetTempo(double bpm) { tempo_ = bpm; }

 private:
  static int Process(jack_nframes_t frames, void* source);

  jack_client_t* client_ = nullptr;
  jack_port_t* port_ = nullptr;
  bool active_ = false;
  double rate_ = 48000;
  std::atomic<double> tempo_ = 0;
  // Process thread only: the server's frame of the next tick, and the ticks sent.
  double next_tick_ = -1;
  long ticks_ = 0;
};
