#pragma once

#include <jack/jack.h>

#include <atomic>

// A keyboard that plays as fast as JACK takes events: every cycle its port "Flood:out" carries
// as many note-ons as the cycle holds (about 2700), until it has played the number asked for.
// The notes run over every note and channel but the last note, which is played only at the end.
class MidiFlood {
 public:
  MidiFlood();
  ~MidiFlood();
  MidiFlood(const MidiFlood&) = delete;
  MidiFlood& operator=(const MidiFlood&) = delete;

  bool Ready() const { return active_; }
  // Starts playing COUNT note-ons, the last of them LAST, and returns at once; once Done().
  void Play(long count, int last);
  // Whether everything asked for has been played.
  bool Done() const { return remaining_ == 0; }
  // Whether its process thread runs with real-time priority, as every JACK client's of this
  // process then does; known once it has played.
  bool RealTime() const { return real_time_; }

 private:
  static int Process(jack_nframes_t frames, void* flood);

  jack_client_t* client_ = nullptr;
  jack_port_t* port_ = nullptr;
  bool active_ = false;
  std::atomic<int> last_ = 0;
  std::atomic<long> remaining_ = 0;
  std::atomic<bool> real_time_ = false;
};
