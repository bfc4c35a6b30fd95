#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/app/Messenger.h"
#include "platform/midi/Midi.h"

class BMidiPort;

// What the monitor sends to its window: a note played (the note is read from the monitor when
// the message is handled) and a program change.
inline constexpr uint32 kNotePlayed = FourCC("nton");
inline constexpr uint32 kProgramChangeReceived = FourCC("pchg");
// A tap of the tempo from the MIDI input; its time is read from the monitor.
inline constexpr uint32 kMidiTap = FourCC("mtap");
// The tempo of the MIDI clock coming in changed; it is read from the monitor.
inline constexpr uint32 kClockTempo = FourCC("mclk");

// What taps the tempo from the MIDI input: nothing, the sustain pedal, or a note 0 to 127.
inline constexpr int32 kNoMidiTap = -1;
inline constexpr int32 kSustainPedalTap = 128;

// The "Port" menu shows at most this many characters of a port's name.
inline constexpr size_t kPortLabelLength = 31;

// The whole names of the ports the port object can open, in the system's order.
std::vector<std::string> ListPortNames(BMidiPort& port);

// A port's name as the "Port" menu shows it: whole when it fits, else shortened in the middle
// with an ellipsis, so that the port's own name after the colon ("client:port") and both ends
// of the client's name stay readable.
std::string PortLabel(const std::string& name);

// Turns the events arriving at a window's MIDI port into the window's codes. Its hooks run on
// the MIDI system's thread: they store the note or program number and send messages, nothing
// else. However fast events come, the window has at most one played-note and one
// program-change message waiting, and each shows the latest number when it is handled: a
// message is sent only when the one before has been read.
class MidiMonitor : public BMidi {
 public:
  explicit MidiMonitor(const BMessenger& target);

  // Keeps the note and sends kNotePlayed; velocity 0 (a note-off) sends nothing.
  void NoteOn(uchar channel, uchar note, uchar velocity, uint32 time) override;
  // Keeps the number and sends kProgramChangeReceived.
  void ProgramChange(uchar channel, uchar programNumber, uint32 time) override;
  // A press of the sustain pedal (controller 64 rising from 63 or less to 64 or more, on any
  // channel) taps when the pedal is the trigger; so does the trigger note, besides being played.
  void ControlChange(uchar channel, uchar controlNumber, uchar controlValue, uint32 time) override;

  // While following, a tick of MIDI clock measures the tempo over the last beat (24 ticks) and
  // sends kClockTempo; a pause of more than a quarter of a second starts the count afresh.
  void TimingClock(bigtime_t time) override;
  // Off at first; turning it on starts afresh. Any thread.
  void SetFollowClock(bool follow);
  // The tempo of the last beat in beats per minute; reading it lets the next tick send again.
  float GetClockTempo();

  // What taps from now on; off at first. Any thread.
  void SetTapTrigger(int32 trigger) { tap_trigger_ = trigger; }
  // The time (system_time()) of the last tap, taken when it arrived; reading it lets the next
  // tap send kMidiTap again.
  bigtime_t GetTapTime();

  // The number of the last note played, or program change received; reading it lets the next
  // event of its kind send its code again.
  int32 GetNoteNum();
  int32 GetProgNum();

 private:
  // The latest number of one kind of event, and whether its code waits to be handled.
  struct Latest {
    std::atomic<uint8> number = 0;
    std::atomic<bool> announced = false;
  };
  void Announce(Latest& latest, uchar number, uint32 code);
  static int32 Read(Latest& latest);

  void AnnounceTap();

  Latest note_;
  Latest program_;
  std::atomic<int32> tap_trigger_ = kNoMidiTap;
  std::atomic<bigtime_t> tap_time_ = 0;
  std::atomic<bool> tap_announced_ = false;
  // The last value of the sustain pedal on each channel; released at first.
  std::array<std::atomic<uint8>, 16> pedal_{};
  // The clock: the times of the last beat's ticks, in a ring, on the MIDI system's thread only.
  static constexpr size_t kTicksPerBeat = 24;
  std::array<bigtime_t, kTicksPerBeat + 1> ticks_{};
  size_t tick_count_ = 0;
  std::atomic<bool> follow_clock_ = false;
  std::atomic<bool> restart_clock_ = false;
  std::atomic<float> clock_tempo_ = 0;
  std::atomic<bool> clock_announced_ = false;
  BMessenger target_;
};
