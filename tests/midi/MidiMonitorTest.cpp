#include "midi/MidiFunctions.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "calc/NoteTable.h"
#include "platform/app/Message.h"
#include "platform/interface/Window.h"
#include "platform/midi/MidiPort.h"
#include "tests/midi/FakeKeyboard.h"
#include "tests/midi/JackServer.h"
#include "tests/platform/AppFixture.h"
#include "tests/platform/RecordingWindow.h"

namespace {

// Notes every code it handles, and for 'pchg' the monitor's number at that moment.
class ProgramRecordingWindow : public RecordingWindow {
 public:
  ProgramRecordingWindow() : RecordingWindow(BRect(0, 0, 99, 99)) {}
  const MidiMonitor* monitor = nullptr;
  std::vector<int32> programs;

 protected:
  void Noted(BMessage* message) override {
    if (message->what == FourCC("pchg")) programs.push_back(monitor->GetProgNum());
  }
};

class MidiMonitorTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    window_ = new ProgramRecordingWindow;
    monitor_ = std::make_unique<MidiMonitor>(BMessenger(window_));
    window_->monitor = monitor_.get();
  }
  void TearDown() override {
    port_.reset();
    keyboard_.reset();
    AppFixture::TearDown();
  }
  // The real road: the keyboard plays into a port that feeds the monitor.
  void ConnectKeyboard() {
    server_ = std::make_unique<JackServer>();
    ASSERT_TRUE(server_->Ready());
    keyboard_ = std::make_unique<FakeKeyboard>();
    port_ = std::make_unique<BMidiPort>(keyboard_->OutputPort().c_str());
    port_->Connect(monitor_.get());
    port_->Start();
    ASSERT_TRUE(SendUntil(*keyboard_, NoteOn(1, 1, 64), [&] { return !window_->received.empty(); }));
    window_->received.clear();
  }
  // Everything played before the sentinel has arrived once its code has.
  void PlayThenSentinel(const std::vector<MidiBytes>& events) {
    for (const MidiBytes& event : events) keyboard_->Send(event);
    keyboard_->Send(NoteOn(1, 2, 64));
    const uint32 sentinel = calc::NoteTable()[2].code;
    ASSERT_TRUE(RunUntil([&] { return !window_->received.empty() && window_->received.back() == sentinel; }));
    window_->received.pop_back();
  }

  std::unique_ptr<JackServer> server_;
  ProgramRecordingWindow* window_ = nullptr;
  std::unique_ptr<MidiMonitor> monitor_;
  std::unique_ptr<FakeKeyboard> keyboard_;
  std::unique_ptr<BMidiPort> port_;
};

TEST_F(MidiMonitorTest, APlayedNoteSendsItsNoteSelectionCode) {
  ConnectKeyboard();
  PlayThenSentinel({NoteOn(1, 69, 100), NoteOn(10, 0, 1), NoteOn(16, 127, 127), NoteOn(5, 60, 64)});
  EXPECT_EQ(window_->received, (std::vector<uint32>{FourCC("A4mg"), FourCC("cmsg"), FourCC("G9mg"), FourCC("C4mg")}));
}

TEST_F(MidiMonitorTest, VelocityZeroIsANoteOffAndSendsNothing) {
  ConnectKeyboard();
  PlayThenSentinel({NoteOn(1, 69, 0), NoteOn(16, 0, 0), {0x80, 60, 64}});
  EXPECT_TRUE(window_->received.empty());
}

TEST_F(MidiMonitorTest, AProgramChangeIsKeptAndAnnounced) {
  ConnectKeyboard();
  PlayThenSentinel({ProgramChange(1, 74)});
  EXPECT_EQ(window_->received, (std::vector<uint32>{FourCC("pchg")}));
  EXPECT_EQ(window_->programs, (std::vector<int32>{74}));
}

// 'pchg' carries no number: the window reads the latest one when it gets to the message.
TEST_F(MidiMonitorTest, EveryAnnouncementShowsTheLatestNumber) {
  monitor_->ProgramChange(1, 10, 0);
  monitor_->ProgramChange(3, 127, 0);
  RunUntilIdle();
  EXPECT_EQ(window_->programs, (std::vector<int32>{127, 127}));
}

TEST_F(MidiMonitorTest, EventsForAClosedWindowAreDropped) {
  window_->Quit();
  RunUntilIdle();
  monitor_->NoteOn(1, 69, 100, 0);
  monitor_->ProgramChange(1, 5, 0);
  RunUntilIdle();
  EXPECT_EQ(monitor_->GetProgNum(), 5);
  EXPECT_EQ(app_->CountWindows(), 0);
}

}  // namespace
