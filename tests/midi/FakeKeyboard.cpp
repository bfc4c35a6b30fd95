/*
 * Plays MIDI messages into the program and records what comes back, with helpers that wait for the
 * effect. Sending goes through one JACK client, while Record is the callback of the other and
 * fills two lists that the readers copy under the same mutex. The waiting helpers keep running the
 * program's queued messages between checks, since the conditions usually depend on them being
 * handled.
 */
#include "tests/midi/FakeKeyboard.h"

#include "platform/kernel/OS.h"
#include "platform/testing/Testing.h"

namespace {
constexpr bigtime_t kPatience = 10'000'000;
constexpr bigtime_t kProbeInterval = 50'000;
}  // namespace

FakeKeyboard::FakeKeyboard(const std::string& device)
    : device_(device),
      out_(platform::JackMidiClient::Open(device.c_str(), nullptr, "out", nullptr, nullptr)),
      in_(platform::JackMidiClient::Open(device.c_str(), "in", nullptr, Record, this)) {}

// Without an output client the message is dropped silently, so a test notices only when its wait
// times out.
void FakeKeyboard::Send(MidiBytes bytes) {
  if (out_ != nullptr) out_->Send(bytes.data(), bytes.size());
}

std::vector<MidiBytes> FakeKeyboard::Received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

std::vector<int64_t> FakeKeyboard::ReceivedTimes() const {
  std::lock_guard lock(mutex_);
  return received_times_;
}

void FakeKeyboard::ClearReceived() {
  std::lock_guard lock(mutex_);
  received_.clear();
  received_times_.clear();
}

void FakeKeyboard::Record(const unsigned char* bytes, size_t size, int64_t time, void* keyboard) {
  auto* self = static_cast<FakeKeyboard*>(keyboard);
  std::lock_guard lock(self->mutex_);
  // Both lists grow under one lock, so entry i of each belongs to the same message.
  self->received_.emplace_back(bytes, bytes + size);
  self->received_times_.push_back(time);
}

// Channels count from 1 here and from 0 in the status byte: NoteOn(10, 36, 100) gives 99 24 64 in
// hexadecimal.
MidiBytes NoteOn(int channel, int note, int velocity) {
  return {static_cast<unsigned char>(0x90 | (channel - 1)), static_cast<unsigned char>(note),
          static_cast<unsigned char>(velocity)};
}

MidiBytes ProgramChange(int channel, int program) {
  return {static_cast<unsigned char>(0xC0 | (channel - 1)), static_cast<unsigned char>(program)};
}

bool RunUntil(const std::function<bool()>& condition) {
  for (bigtime_t start = system_time(); system_time() - start < kPatience; snooze(1000)) {
    RunUntilIdle();
    if (condition()) return true;
  }
  return false;
}

bool SendUntil(FakeKeyboard& keyboard, const MidiBytes& probe, const std::function<bool()>& condition) {
  return SendUntil(keyboard, std::vector<MidiBytes>{probe}, condition);
}

bool SendUntil(FakeKeyboard& keyboard, const std::vector<MidiBytes>& probes, const std::function<bool()>& condition) {
  for (bigtime_t start = system_time(); system_time() - start < kPatience;) {
    // The whole list is played again each round, so the program may get a probe several times
    // before the condition is seen to hold.
    for (const MidiBytes& probe : probes) keyboard.Send(probe);
    bigtime_t sent = system_time();
    while (system_time() - sent < kProbeInterval) {
      RunUntilIdle();
      if (condition()) return true;
      snooze(1000);
    }
  }
  return false;
}

bool HandshakeOut(FakeKeyboard& keyboard, const std::function<void(int program)>& send) {
  // The two numbers must differ, or a late probe would pass for the last message.
  constexpr int kProbe = 96, kLast = 95;
  bool heard = false;
  for (bigtime_t start = system_time(); !heard && system_time() - start < kPatience;) {
    send(kProbe);
    bigtime_t sent = system_time();
    while (!heard && system_time() - sent < kProbeInterval) {
      RunUntilIdle();
      heard = !keyboard.Received().empty();
      snooze(1000);
    }
  }
  if (!heard) return false;
  send(kLast);
  // The record cannot be empty here: something was heard, and it is cleared only afterwards.
  bool done = RunUntil([&] { return keyboard.Received().back() == ProgramChange(1, kLast); });
  keyboard.ClearReceived();
  return done;
}
