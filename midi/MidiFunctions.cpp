#include "midi/MidiFunctions.h"

#include <algorithm>

#include "calc/NoteTable.h"
#include "platform/kernel/OS.h"
#include "platform/midi/MidiPort.h"

namespace {

// Longer than any port name JACK or ALSA gives.
constexpr size_t kLongestPortName = 512;
// What a shortened client name keeps at least, its ellipsis included.
constexpr size_t kClientRoom = 10;
constexpr const char* kEllipsis = "\u2026";

// The byte offsets at which the characters of a UTF-8 text begin.
std::vector<size_t> CharacterStarts(const std::string& text) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i)
    if ((uchar(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  return starts;
}

// The text in at most `room` characters: its start and its end around an ellipsis.
std::string Middle(const std::string& text, size_t room) {
  const std::vector<size_t> starts = CharacterStarts(text);
  if (starts.size() <= room) return text;
  const size_t head = room / 2;
  const size_t tail = room - 1 - head;
  return text.substr(0, starts[head]) + kEllipsis + text.substr(starts[starts.size() - tail]);
}

}  // namespace

std::vector<std::string> ListPortNames(BMidiPort& port) {
  std::vector<std::string> names;
  const int32 count = port.CountDevices();
  for (int32 index = 0; index < count; ++index) {
    char name[kLongestPortName];
    if (port.GetDeviceName(index, name, sizeof name) != B_OK) break;  // the list shrank
    names.emplace_back(name);
  }
  return names;
}

std::string PortLabel(const std::string& name) {
  const size_t colon = name.find(':');
  if (colon == std::string::npos) return Middle(name, kPortLabelLength);
  const std::string client = name.substr(0, colon);
  const std::string port = name.substr(colon);
  const size_t client_room = std::min(CharacterStarts(client).size(), kClientRoom);
  const size_t port_room = std::min(CharacterStarts(port).size(), kPortLabelLength - client_room);
  return Middle(client, kPortLabelLength - port_room) + Middle(port, port_room);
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
