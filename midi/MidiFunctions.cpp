#include "midi/MidiFunctions.h"

#include <algorithm>
#include <cstring>

#include "calc/NoteTable.h"
#include "platform/kernel/OS.h"
#include "platform/midi/MidiPort.h"

namespace {

// The start of the name that fits the menu, without splitting a character of a UTF-8 name.
std::string PortLabel(const char* name) {
  const size_t whole = std::strlen(name);
  size_t length = std::min(whole, kPortLabelLength);
  while (length > 0 && length < whole && (uchar(name[length]) & 0xC0) == 0x80) --length;
  return std::string(name, length);
}

}  // namespace

std::vector<std::string> ListPortNames(BMidiPort& port, PortNameTable& table) {
  std::vector<std::string> labels;
  const int32 count = port.CountDevices();
  for (int32 index = 0; index < count; ++index) {
    PortName name{};
    if (port.GetDeviceName(index, name.data(), name.size()) != B_OK) break;  // the list shrank
    if (index < kNamedPortCount) table[size_t(index)] = name;
    labels.push_back(PortLabel(name.data()));
  }
  return labels;
}

MidiMonitor::MidiMonitor(const BMessenger& target) : target_(target) {}

void MidiMonitor::NoteOn(uchar, uchar note, uchar velocity, uint32) {
  if (velocity == 0 || note >= calc::kNoteCount) return;
  if (tap_trigger_ == note) AnnounceTap();
  Announce(note_, note, kNotePlayed);
}

void MidiMonitor::ControlChange(uchar channel, uchar controlNumber, uchar controlValue, uint32) {
  constexpr uchar kSustainPedal = 64;
  constexpr uchar kPedalDown = 64;
  if (controlNumber != kSustainPedal || channel < 1 || size_t(channel) > pedal_.size()) return;
  const uchar before = pedal_[channel - 1].exchange(controlValue);
  if (tap_trigger_ == kSustainPedalTap && before < kPedalDown && controlValue >= kPedalDown) AnnounceTap();
}

void MidiMonitor::TimingClock(bigtime_t time) {
  constexpr bigtime_t kClockPause = 250000;
  if (!follow_clock_) return;
  const bigtime_t last = ticks_[(tick_count_ + ticks_.size() - 1) % ticks_.size()];
  if (restart_clock_.exchange(false) || (tick_count_ > 0 && (time - last > kClockPause || time <= last)))
    tick_count_ = 0;
  ticks_[tick_count_ % ticks_.size()] = time;
  ++tick_count_;
  if (tick_count_ < ticks_.size()) return;
  // The tick a beat ago is the one the next tick overwrites.
  const bigtime_t beat = time - ticks_[tick_count_ % ticks_.size()];
  clock_tempo_ = float(60e6 / double(beat));
  if (!clock_announced_.exchange(true)) target_.SendMessage(kClockTempo);
}

void MidiMonitor::SetFollowClock(bool follow) {
  restart_clock_ = true;
  follow_clock_ = follow;
}

float MidiMonitor::GetClockTempo() {
  clock_announced_ = false;
  return clock_tempo_;
}

bigtime_t MidiMonitor::GetTapTime() {
  tap_announced_ = false;
  return tap_time_;
}

// Taps come at a player's pace; one that arrives while the last still waits replaces it.
void MidiMonitor::AnnounceTap() {
  tap_time_ = system_time();
  if (!tap_announced_.exchange(true)) target_.SendMessage(kMidiTap);
}

void MidiMonitor::ProgramChange(uchar, uchar programNumber, uint32) {
  Announce(program_, programNumber, kProgramChangeReceived);
}

int32 MidiMonitor::GetNoteNum() { return Read(note_); }

int32 MidiMonitor::GetProgNum() { return Read(program_); }

// The number is stored before the flag is looked at, and read after the flag is cleared: a
// number stored while its code waits is the one the code reads, and one stored after the read
// sends the code again.
void MidiMonitor::Announce(Latest& latest, uchar number, uint32 code) {
  latest.number = number;
  if (!latest.announced.exchange(true)) target_.SendMessage(code);
}

int32 MidiMonitor::Read(Latest& latest) {
  latest.announced = false;
  return latest.number;
}
