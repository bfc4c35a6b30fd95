#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/app/Messenger.h"
#include "platform/midi/Midi.h"

class BMidiPort;

// What the monitor sends to its window for a program change.
inline constexpr uint32 kProgramChangeReceived = FourCC("pchg");

// Ports that get an entry in a window's port-name table, and so can be chosen in its menu.
inline constexpr int kNamedPortCount = 8;
// The "Port" menu shows at most this many bytes of a port's name.
inline constexpr size_t kPortLabelLength = 31;
// Each entry holds a port's whole name (up to 127 characters): ports of one device often share
// their first 31, and the port chosen must be the one reopened.
using PortName = std::array<char, 128>;
using PortNameTable = std::array<PortName, kNamedPortCount>;

// The menu labels of the port's devices, in order; the first eight names also go into the table.
std::vector<std::string> ListPortNames(BMidiPort& port, PortNameTable& table);

// Turns the events arriving at a window's MIDI port into the window's codes. Its hooks run on
// the MIDI system's thread: they store the program number and send messages, nothing else.
class MidiMonitor : public BMidi {
 public:
  explicit MidiMonitor(const BMessenger& target);

  // Sends the note's note-selection code; velocity 0 (a note-off) sends nothing.
  void NoteOn(uchar channel, uchar note, uchar velocity, uint32 time) override;
  // Keeps the number and sends kProgramChangeReceived.
  void ProgramChange(uchar channel, uchar programNumber, uint32 time) override;

  // The number of the last program change received.
  int32 GetProgNum() const { return program_number_; }

 private:
  std::atomic<uint8> program_number_ = 0;
  BMessenger target_;
};
