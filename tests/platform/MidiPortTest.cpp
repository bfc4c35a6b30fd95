#include "platform/midi/MidiPort.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

#include "tests/midi/FakeKeyboard.h"
#include "tests/midi/JackServer.h"

namespace {

// Keeps every event it is given, as the bytes that would carry it.
class RecordingConsumer : public BMidi {
 public:
  void NoteOn(uchar channel, uchar note, uchar velocity, uint32) override { Keep(::NoteOn(channel, note, velocity)); }
  void ProgramChange(uchar channel, uchar program, uint32) override { Keep(::ProgramChange(channel, program)); }
  std::vector<MidiBytes> Events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
  }
  bool Holds(const MidiBytes& event) const {
    std::lock_guard lock(mutex_);
    return !events_.empty() && events_.back() == event;
  }

 private:
  void Keep(MidiBytes event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
  }
  mutable std::mutex mutex_;
  std::vector<MidiBytes> events_;
};

class MidiPortTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(JackServer::Shared().Ready());
    keyboard_ = std::make_unique<FakeKeyboard>();
    port_ = std::make_unique<BMidiPort>();
    port_->Connect(&consumer_);
  }
  void TearDown() override {
    port_.reset();
    keyboard_.reset();
  }
  // Opens the keyboard's port and waits until its events get through.
  void OpenKeyboard() {
    ASSERT_EQ(port_->Open(keyboard_->OutputPort().c_str()), B_OK);
    port_->Start();
    ASSERT_TRUE(SendUntil(*keyboard_, ::ProgramChange(1, 99), [&] { return consumer_.Holds(::ProgramChange(1, 99)); }));
  }
  // Everything sent before the sentinel has arrived once it has.
  void SendThenSentinel(const std::vector<MidiBytes>& events) {
    consumer_.Clear();
    for (const MidiBytes& event : events) keyboard_->Send(event);
    keyboard_->Send(::ProgramChange(1, 98));
    ASSERT_TRUE(RunUntil([&] { return consumer_.Holds(::ProgramChange(1, 98)); }));
  }
  // The keyboard has heard exactly these once the port's last event, program 97, has arrived.
  void ExpectSentOnly(const std::vector<MidiBytes>& expected) {
    ASSERT_TRUE(RunUntil([&] {
      auto received = keyboard_->Received();
      return !received.empty() && received.back() == ::ProgramChange(1, 97);
    }));
    std::vector<MidiBytes> with_sentinel = expected;
    with_sentinel.push_back(::ProgramChange(1, 97));
    EXPECT_EQ(keyboard_->Received(), with_sentinel);
  }

  RecordingConsumer consumer_;
  std::unique_ptr<FakeKeyboard> keyboard_;
  std::unique_ptr<BMidiPort> port_;
};

TEST_F(MidiPortTest, ListsTheDevicesPortsButNeverItsOwn) {
  BMidiPort other;  // its ports are this program's own
  ASSERT_EQ(other.Open("Fake Keyboard:out"), B_OK);
  ASSERT_EQ(port_->CountDevices(), 1);
  char name[32];
  EXPECT_EQ(port_->GetDeviceName(0, name, sizeof name), B_OK);
  EXPECT_STREQ(name, "Fake Keyboard:out");
  char cut[5];
  EXPECT_EQ(port_->GetDeviceName(0, cut, sizeof cut), B_OK);
  EXPECT_STREQ(cut, "Fake");
  EXPECT_EQ(port_->GetDeviceName(1, name, sizeof name), B_BAD_INDEX);
  EXPECT_EQ(port_->GetDeviceName(-1, name, sizeof name), B_BAD_INDEX);
  EXPECT_EQ(port_->GetDeviceName(0, nullptr, 0), B_BAD_VALUE);
}

TEST_F(MidiPortTest, OpensByTheWholeNameOrItsStart) {
  EXPECT_EQ(port_->Open("Fake Keyboard:out"), B_OK);
  EXPECT_STREQ(port_->PortName(), "Fake Keyboard:out");
  EXPECT_EQ(port_->Open("Fake Key"), B_OK);
  EXPECT_STREQ(port_->PortName(), "Fake Keyboard:out");
  EXPECT_EQ(port_->Open("Nobody:out"), B_NAME_NOT_FOUND);
  EXPECT_STREQ(port_->PortName(), "");
  EXPECT_NE(port_->Open(""), B_OK);
  EXPECT_NE(port_->Open(nullptr), B_OK);
}

TEST_F(MidiPortTest, PassesOnNoteOnsAndProgramChangesOfEveryChannel) {
  OpenKeyboard();
  SendThenSentinel({::NoteOn(1, 69, 100),
                    ::NoteOn(10, 0, 1),
                    ::NoteOn(16, 127, 127),
                    ::NoteOn(2, 60, 0),
                    {0x80, 69, 0},   // note-off
                    {0xB0, 7, 100},  // control change
                    ::ProgramChange(16, 0),
                    ::ProgramChange(3, 127)});
  EXPECT_EQ(
      consumer_.Events(),
      (std::vector<MidiBytes>{::NoteOn(1, 69, 100), ::NoteOn(10, 0, 1), ::NoteOn(16, 127, 127), ::NoteOn(2, 60, 0),
                              ::ProgramChange(16, 0), ::ProgramChange(3, 127), ::ProgramChange(1, 98)}));
}

TEST_F(MidiPortTest, PassesNothingOnWhileStopped) {
  OpenKeyboard();
  // A second port on the same keyboard shows when the events have been delivered.
  RecordingConsumer witness_consumer;
  BMidiPort witness(keyboard_->OutputPort().c_str());
  witness.Connect(&witness_consumer);
  witness.Start();
  const MidiBytes probe = ::ProgramChange(1, 90);
  ASSERT_TRUE(SendUntil(*keyboard_, probe, [&] { return witness_consumer.Holds(probe); }));

  port_->Stop();
  consumer_.Clear();
  for (int program = 0; program < 10; ++program) keyboard_->Send(::ProgramChange(1, program));
  // Sent once the witness has the others, so a JACK cycle later: the stopped port is done with them.
  for (int marker : {91, 92}) {
    keyboard_->Send(::ProgramChange(1, marker));
    ASSERT_TRUE(RunUntil([&] { return witness_consumer.Holds(::ProgramChange(1, marker)); }));
  }
  EXPECT_TRUE(consumer_.Events().empty());
  port_->Start();
  keyboard_->Send(::ProgramChange(1, 98));
  ASSERT_TRUE(RunUntil([&] { return consumer_.Holds(::ProgramChange(1, 98)); }));
  // A marker may still be on its way to the port's own thread when it starts again; the ten
  // programs sent while it was stopped never arrive.
  std::vector<MidiBytes> passed_on;
  for (const MidiBytes& event : consumer_.Events())
    if (event != ::ProgramChange(1, 91) && event != ::ProgramChange(1, 92)) passed_on.push_back(event);
  EXPECT_EQ(passed_on, (std::vector<MidiBytes>{::ProgramChange(1, 98)}));
}

TEST_F(MidiPortTest, ReopeningTheOpenPortKeepsItsEventsComing) {
  OpenKeyboard();
  port_->Stop();
  port_->Close();
  EXPECT_STREQ(port_->PortName(), "");
  ASSERT_EQ(port_->Open(keyboard_->OutputPort().c_str()), B_OK);
  port_->Start();
  consumer_.Clear();
  EXPECT_TRUE(SendUntil(*keyboard_, ::ProgramChange(1, 42), [&] { return consumer_.Holds(::ProgramChange(1, 42)); }));
}

// The keyboard's input is a port of another JACK client, "Fake Keyboard-01".
TEST_F(MidiPortTest, ProgramChangesGoOutThroughTheSameDevice) {
  FakeKeyboard other("Other Synth");
  port_->ProgramChange(1, 5);  // no port open: nothing to send it through
  OpenKeyboard();
  ASSERT_TRUE(HandshakeOut(*keyboard_, [&](int program) { port_->ProgramChange(1, uchar(program)); }));
  port_->ProgramChange(16, 127);
  port_->ProgramChange(1, 0);
  port_->ProgramChange(0, 3);  // channels count from 1
  port_->ProgramChange(17, 3);
  port_->ProgramChange(1, 128);  // not a data byte
  port_->ProgramChange(1, 97);
  ExpectSentOnly({::ProgramChange(16, 127), ::ProgramChange(1, 0)});
  EXPECT_TRUE(other.Received().empty());
}

TEST_F(MidiPortTest, ControlChangesGoOutThroughTheSameDeviceToo) {
  port_->ControlChange(1, 0, 5);  // no port open: nothing to send it through
  OpenKeyboard();
  ASSERT_TRUE(HandshakeOut(*keyboard_, [&](int program) { port_->ProgramChange(1, uchar(program)); }));
  port_->ControlChange(1, 0, 5);
  port_->ControlChange(16, 32, 127);
  port_->ControlChange(3, 127, 0);
  port_->ControlChange(0, 0, 1);  // channels count from 1
  port_->ControlChange(17, 0, 1);
  port_->ControlChange(1, 128, 1);  // not data bytes
  port_->ControlChange(1, 0, 128);
  port_->ProgramChange(1, 97);
  ExpectSentOnly({{0xB0, 0, 5}, {0xBF, 32, 127}, {0xB2, 127, 0}});
}

}  // namespace
