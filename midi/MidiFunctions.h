#pragma once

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

  Latest note_;
  Latest program_;
  BMessenger target_;
};
