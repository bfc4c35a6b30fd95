#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "calc/NoteTable.h"
#include "midi/MidiFunctions.h"
#include "platform/app/Message.h"
#include "platform/interface/Window.h"
#include "platform/kernel/OS.h"
#include "platform/midi/MidiPort.h"
#include "platform/testing/Testing.h"
#include "tests/midi/FakeKeyboard.h"
#include "tests/midi/JackServer.h"
#include "tests/platform/AppFixture.h"
#include "tests/platform/RecordingWindow.h"

namespace {

// Notes every code it handles, and the monitor's note or program number when it handles one.
class NumberRecordingWindow : public RecordingWindow {
 public:
  NumberRecordingWindow() : RecordingWindow(BRect(0, 0, 99, 99)) {}
  MidiMonitor* monitor = nullptr;
  std::vector<int32> notes;
  std::vector<int32> programs;
  std::vector<bigtime_t> taps;
  std::vector<float> clock_tempi;

 protected:
  void Noted(BMessage* message) override {
    if (message->what == FourCC("nton")) notes.push_back(monitor->GetNoteNum());
    if (message->what == FourCC("pchg")) programs.push_back(monitor->GetProgNum());
    if (message->what == FourCC("mtap")) taps.push_back(monitor->GetTapTime());
    if (message->what == FourCC("mclk")) clock_tempi.push_back(monitor->GetClockTempo());
  }
};

class MidiMonitorTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    window_ = new NumberRecordingWindow;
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
    ASSERT_TRUE(JackServer::Shared().Ready());
    keyboard_ = std::make_unique<FakeKeyboard>();
    port_ = std::make_unique<BMidiPort>(keyboard_->OutputPort().c_str());
    port_->Connect(monitor_.get());
    port_->Start();
    ASSERT_TRUE(SendUntil(*keyboard_, NoteOn(1, 1, 64), [&] { return !window_->received.empty(); }));
    window_->received.clear();
    window_->notes.clear();
  }
  // Everything played before the sentinel, a program change, has arrived once it has (it is
  // played again if a late JACK cycle drops it).
  void PlayThenSentinel(const std::vector<MidiBytes>& events) {
    for (const MidiBytes& event : events) keyboard_->Send(event);
    ASSERT_TRUE(SendUntil(*keyboard_, ProgramChange(1, 2), [&] { return !window_->programs.empty(); }));
    std::erase(window_->received, FourCC("pchg"));
  }

  NumberRecordingWindow* window_ = nullptr;
  std::unique_ptr<MidiMonitor> monitor_;
  std::unique_ptr<FakeKeyboard> keyboard_;
  std::unique_ptr<BMidiPort> port_;
};

// Each note is waited for before the next is played, so none is folded into another; one lost
// in a late JACK cycle is played again.
TEST_F(MidiMonitorTest, APlayedNoteIsAnnouncedAndReadWhenTheWindowHandlesIt) {
  ConnectKeyboard();
  const struct {
    MidiBytes event;
    int32 note;
  } cases[] = {{NoteOn(1, 69, 100), 69}, {NoteOn(10, 0, 1), 0}, {NoteOn(16, 127, 127), 127}, {NoteOn(5, 60, 64), 60}};
  for (const auto& c : cases) {
    window_->received.clear();
    ASSERT_TRUE(SendUntil(*keyboard_, c.event, [&] {
      return !window_->notes.empty() && window_->notes.back() == c.note;
    })) << c.note;
    EXPECT_EQ(std::count(window_->received.begin(), window_->received.end(), FourCC("nton")),
              ptrdiff_t(window_->received.size()));
  }
}

TEST_F(MidiMonitorTest, VelocityZeroIsANoteOffAndSendsNothing) {
  ConnectKeyboard();
  PlayThenSentinel({NoteOn(1, 69, 0), NoteOn(16, 0, 0), {0x80, 60, 64}});
  EXPECT_TRUE(window_->received.empty());
}

TEST_F(MidiMonitorTest, AProgramChangeIsKeptAndAnnounced) {
  ConnectKeyboard();
  ASSERT_TRUE(SendUntil(*keyboard_, ProgramChange(1, 74), [&] { return !window_->programs.empty(); }));
  EXPECT_EQ(std::count(window_->received.begin(), window_->received.end(), FourCC("pchg")),
            ptrdiff_t(window_->received.size()));
  EXPECT_EQ(std::count(window_->programs.begin(), window_->programs.end(), 74), ptrdiff_t(window_->programs.size()));
}

// Events that come while their kind's message waits send nothing more: the one message reads
// the latest number. Once it has been read, the next event sends again.
TEST_F(MidiMonitorTest, EventsWhileTheirMessageWaitsAreFoldedIntoItAndItShowsTheLatestNumber) {
  for (uchar number = 0; number < 128; ++number) {
    monitor_->NoteOn(1, number, 100, 0);
    monitor_->ProgramChange(3, uchar(127 - number), 0);
  }
  monitor_->NoteOn(2, 64, 0, 0);  // a note-off changes nothing
  RunUntilIdle();
  EXPECT_EQ(window_->received, (std::vector<uint32>{FourCC("nton"), FourCC("pchg")}));
  EXPECT_EQ(window_->notes, (std::vector<int32>{127}));
  EXPECT_EQ(window_->programs, (std::vector<int32>{0}));

  monitor_->NoteOn(1, 60, 100, 0);
  monitor_->ProgramChange(1, 42, 0);
  RunUntilIdle();
  EXPECT_EQ(window_->notes, (std::vector<int32>{127, 60}));
  EXPECT_EQ(window_->programs, (std::vector<int32>{0, 42}));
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

MidiBytes Controller(int channel, int controller, int value) {
  return {static_cast<unsigned char>(0xB0 + channel - 1), static_cast<unsigned char>(controller),
          static_cast<unsigned char>(value)};
}

// Played on a real port; the taps carry the time they arrived at, on the test's clock.
TEST_F(MidiMonitorTest, TheSustainPedalTapsWhenItGoesDownAndOnlyWhenItIsTheTrigger) {
  ConnectKeyboard();
  SetTestClock(1000000);
  PlayThenSentinel({Controller(1, 64, 127), Controller(1, 64, 0)});
  EXPECT_TRUE(window_->taps.empty());  // no trigger at first

  monitor_->SetTapTrigger(kSustainPedalTap);
  const struct {
    MidiBytes event;
    bool taps;
  } events[] = {
      {Controller(1, 64, 64), true},                                    // rising past 63
      {Controller(1, 64, 127), false},                                  // still down
      {Controller(1, 64, 63), false},                                   // up
      {Controller(1, 64, 100), true},  {Controller(2, 64, 100), true},  // each channel's pedal
      {Controller(1, 65, 127), false},                                  // another controller
      {Controller(1, 64, 0), false},   {NoteOn(1, 60, 100), false},    {Controller(1, 64, 127), true},
  };
  for (const auto& e : events) {
    window_->taps.clear();
    window_->programs.clear();
    AdvanceTestClock(250000);
    PlayThenSentinel({e.event});
    EXPECT_EQ(window_->taps, e.taps ? std::vector<bigtime_t>{system_time()} : std::vector<bigtime_t>{})
        << int(e.event[0]) << " " << int(e.event[1]) << " " << int(e.event[2]);
  }
  UseRealClock();
}

TEST_F(MidiMonitorTest, TheTriggerNoteTapsAndIsStillPlayed) {
  ConnectKeyboard();
  monitor_->SetTapTrigger(36);
  PlayThenSentinel({NoteOn(10, 36, 100), NoteOn(10, 36, 0), NoteOn(10, 37, 100), Controller(1, 64, 127)});
  EXPECT_EQ(window_->taps.size(), 1u);
  EXPECT_EQ(window_->notes.back(), 37);
  monitor_->SetTapTrigger(kNoMidiTap);
  window_->taps.clear();
  window_->programs.clear();
  PlayThenSentinel({NoteOn(10, 36, 100)});
  EXPECT_TRUE(window_->taps.empty());
}

TEST_F(MidiMonitorTest, TapsWhileOneWaitsAreFoldedIntoItWithTheLatestTime) {
  monitor_->SetTapTrigger(kSustainPedalTap);
  SetTestClock(5000000);
  for (int press = 0; press < 100; ++press) {
    AdvanceTestClock(1000);
    monitor_->ControlChange(1, 64, 127, 0);
    monitor_->ControlChange(1, 64, 0, 0);
  }
  RunUntilIdle();
  EXPECT_EQ(window_->taps, (std::vector<bigtime_t>{5100000}));
  UseRealClock();
}

// Ticks handed straight to the monitor, at the times given: each beat's tempo is read once the
// window handles its message.
TEST_F(MidiMonitorTest, TheClocksTempoIsThatOfItsLastBeatAndOnlyWhileFollowing) {
  bigtime_t time = 1'000'000;
  auto tick = [&](bigtime_t gap, int count) {
    for (int i = 0; i < count; ++i) monitor_->TimingClock(time += gap);
    RunUntilIdle();
  };
  tick(20833, 48);
  EXPECT_TRUE(window_->clock_tempi.empty());  // not following
  monitor_->SetFollowClock(true);
  tick(20833, 24);  // the first tick starts the beat
  EXPECT_TRUE(window_->clock_tempi.empty());
  tick(20833, 1);
  ASSERT_EQ(window_->clock_tempi.size(), 1u);
  EXPECT_FLOAT_EQ(window_->clock_tempi.back(), float(60e6 / (24 * 20833.0)));
  // A beat of 12 ticks of 25 ms and 12 of 20: the mean of the beat, not of the last tick.
  tick(25000, 12);
  tick(20000, 12);
  EXPECT_FLOAT_EQ(window_->clock_tempi.back(), float(60e6 / 540000.0));
  // A pause (the clock stopped) starts the count afresh: a full beat is needed again.
  window_->clock_tempi.clear();
  tick(300000, 1);
  tick(10000, 23);
  EXPECT_TRUE(window_->clock_tempi.empty());
  tick(10000, 1);
  ASSERT_EQ(window_->clock_tempi.size(), 1u);
  EXPECT_FLOAT_EQ(window_->clock_tempi.back(), 250.0f);
  // Ticks while the message waits are folded into it.
  for (int i = 0; i < 100; ++i) monitor_->TimingClock(time += 12500);
  RunUntilIdle();
  EXPECT_EQ(window_->clock_tempi.size(), 2u);
  EXPECT_FLOAT_EQ(window_->clock_tempi.back(), 200.0f);
  monitor_->SetFollowClock(false);
  tick(20833, 48);
  EXPECT_EQ(window_->clock_tempi.size(), 2u);
}

}  // namespace

namespace {

// Whole when it fits; else shortened in the middle, to 31 characters, the port's name kept.
TEST(PortLabelTest, LongNamesAreShortenedInTheMiddleKeepingThePortsName) {
  const struct {
    const char* name;
    const char* label;
  } cases[] = {
      {"Second Synth:out", "Second Synth:out"},
      {"Exactly Thirty-One Characters:x", "Exactly Thirty-One Characters:x"},
      {"USB Keyboard Controller With A Long Name:out", "USB Keyboard \u2026h A Long Name:out"},
      {"Synth:Second Synth MIDI Output Port Number 1", "Synth:Second Synth\u2026ort Number 1"},
      {"Controller With A Long Name:Controller With A Long Name MIDI 1", "Contr\u2026Name:Controlle\u2026ame MIDI 1"},
      {"A name without any colon that is long", "A name without \u2026on that is long"},
      {"Flûte à bec électronique très ancienne:out", "Flûte à bec é\u2026très ancienne:out"},
  };
  for (const auto& c : cases) {
    const std::string label = PortLabel(c.name);
    EXPECT_EQ(label, c.label) << c.name;
    size_t characters = 0;
    for (unsigned char byte : label) characters += (byte & 0xC0) != 0x80;
    EXPECT_LE(characters, 31u) << c.name;
  }
}

}  // namespace
