#include "midi/MidiFunctions.h"

#include <algorithm>

#include "calc/NoteTable.h"
#include "platform/app/Message.h"
#include "platform/midi/MidiPort.h"
#include "window/MessageCodes.h"

std::vector<std::string> ListPortNames(BMidiPort& port, PortNameTable& table) {
  std::vector<std::string> labels;
  const int32 count = port.CountDevices();
  for (int32 index = 0; index < count; ++index) {
    PortName name{};
    if (port.GetDeviceName(index, name.data(), name.size()) != B_OK) break;  // the list shrank
    if (index < kNamedPortCount) table[size_t(index)] = name;
    labels.emplace_back(name.data(), std::min(std::char_traits<char>::length(name.data()), kPortLabelLength));
  }
  return labels;
}

MidiMonitor::MidiMonitor(const BMessenger& target) : target_(target) {
  calc::NoteTable();  // built here, not on the MIDI thread
}

void MidiMonitor::NoteOn(uchar, uchar note, uchar velocity, uint32) {
  if (velocity == 0 || note >= calc::kNoteCount) return;
  BMessage selection(calc::NoteTable()[note].code);
  target_.SendMessage(&selection);
}

void MidiMonitor::ProgramChange(uchar, uchar programNumber, uint32) {
  program_number_ = programNumber;
  target_.SendMessage(codes::kProgramChangeReceived);
}
