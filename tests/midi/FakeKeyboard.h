#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/midi/JackMidiClient.h"

using MidiBytes = std::vector<unsigned char>;

// A MIDI device on the JACK server, as a keyboard with a MIDI in and out shows itself through a
// client for each: the port "DEVICE:out" plays into the program, and what the program sends to
// the device's input (JACK names it "DEVICE-01:in") is recorded.
class FakeKeyboard {
 public:
  explicit FakeKeyboard(const std::string& device = "Fake Keyboard");

  std::string OutputPort() const { return device_ + ":out"; }
  void Send(MidiBytes bytes);
  std::vector<MidiBytes> Received() const;
  // When each arrived, in microseconds of the server's frames: exact to the frame.
  std::vector<int64_t> ReceivedTimes() const;
  void ClearReceived();

 private:
  static void Record(const unsigned char* bytes, size_t size, int64_t time, void* keyboard);

  std::string device_;
  // Before the clients, which record into them until they are closed.
  mutable std::mutex mutex_;
  std::vector<MidiBytes> received_;
  std::vector<int64_t> received_times_;
  std::unique_ptr<platform::JackMidiClient> out_;
  std::unique_ptr<platform::JackMidiClient> in_;
};

MidiBytes NoteOn(int channel, int note, int velocity);
MidiBytes ProgramChange(int channel, int program);

// Runs the program's queued messages until the condition holds; false after ten seconds.
bool RunUntil(const std::function<bool()>& condition);
// Sends the probe again and again until the condition holds: events sent before a connection
// is made are lost, so every test first waits for one to get through.
bool SendUntil(FakeKeyboard& keyboard, const MidiBytes& probe, const std::function<bool()>& condition);
// The same with probes sent one after the other.
bool SendUntil(FakeKeyboard& keyboard, const std::vector<MidiBytes>& probes, const std::function<bool()>& condition);
// The other way round: `send` makes the program send a program change on channel 1. It is
// called until the keyboard hears one, then once more with a last number that is waited for,
// so nothing of the handshake is in flight when the keyboard's record is cleared at the end.
bool HandshakeOut(FakeKeyboard& keyboard, const std::function<void(int program)>& send);
