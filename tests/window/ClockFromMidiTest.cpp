#include <cmath>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>

#include "platform/interface/CheckBox.h"
#include "platform/kernel/OS.h"
#include "tests/midi/ClockSource.h"
#include "tests/midi/JackServer.h"
#include "tests/window/MidiWindowFixture.h"

namespace {

// Cycles in which a client had not finished when the server needed its output.
int LateCycles(const std::string& log) {
  static const std::regex late("was not finished");
  return int(std::distance(std::sregex_iterator(log.begin(), log.end(), late), std::sregex_iterator()));
}

// The window listens to the clock source, the only device, which runs before it opens, on a
// real-time server of its own, so that the machine's load does not make its cycles late.
class ClockFromMidiTest : public MidiWindowFixture {
 protected:
  void SetUp() override {
    own_server_ = std::make_unique<JackServer>(true);
    clock_ = std::make_unique<ClockSource>();
    MidiWindowFixture::SetUp();
  }
  void TearDown() override {
    MidiWindowFixture::TearDown();
    clock_.reset();
  }
  std::vector<std::string> DeviceNames() const override { return {}; }
  BCheckBox* Follow() const { return dynamic_cast<BCheckBox*>(window_->FindView("FollowClockCheckBox")); }
  double Tempo() const { return std::atof(Text("BpmTextControl").c_str()); }
  bool TempoNear(double bpm) const { return !Text("BpmTextControl").empty() && std::fabs(Tempo() - bpm) <= 0.01; }
  // Handles the window's messages for that long.
  void RunFor(bigtime_t microseconds) const {
    const bigtime_t end = system_time() + microseconds;
    RunUntil([&] { return system_time() >= end; });
  }
  // Whether the tempo shown stays within a hundredth of BPM for a while, beat after beat.
  bool StaysNear(double bpm) const {
    const bigtime_t end = system_time() + 600'000;
    while (system_time() < end) {
      RunFor(20'000);
      if (!TempoNear(bpm)) return false;
    }
    return true;
  }

  std::unique_ptr<ClockSource> clock_;
};

// A measurement during which the server made a cycle late is taken again, up to three times.
TEST_F(ClockFromMidiTest, TheTempoFollowsASteadyClockToAHundredthOnlyWhileOn) {
  ASSERT_TRUE(clock_->Ready());
  ASSERT_NE(Follow(), nullptr);
  EXPECT_STREQ(Follow()->Label(), "Follow MIDI Clock");
  EXPECT_EQ(Follow()->Frame(), BRect(510, 30, 712, 50));
  EXPECT_EQ(Follow()->Value(), B_CONTROL_OFF);
  window_->PostMessage(FourCC("dely"));  // whatever module is shown

  clock_->SetTempo(120);
  RunFor(1'000'000);
  EXPECT_EQ(Text("BpmTextControl"), "");  // off at first

  Follow()->Invoke();
  EXPECT_EQ(Follow()->Value(), B_CONTROL_ON);
  for (double bpm : {120.0, 133.7, 87.25, 240.0}) {
    clock_->SetTempo(bpm);
    ASSERT_TRUE(RunUntil([&] { return TempoNear(bpm); })) << bpm << ": " << Text("BpmTextControl");
    bool steady = false;
    for (int attempt = 1; attempt <= 3 && !steady; ++attempt) {
      const size_t log_before = own_server_->Log().size();
      steady = StaysNear(bpm);
      if (steady) break;
      // Only a late cycle excuses a tempo off by more than a hundredth, for a beat.
      ASSERT_GT(LateCycles(own_server_->Log().substr(log_before)), 0) << bpm << ": " << Text("BpmTextControl");
      RunFor(1'000'000);
    }
    EXPECT_TRUE(steady) << bpm << ": " << Text("BpmTextControl");
  }
  EXPECT_EQ(Text("QuarterTextControl"), "250.00");  // the lengths follow

  Follow()->Invoke();
  EXPECT_EQ(Follow()->Value(), B_CONTROL_OFF);
  RunUntilIdle();
  clock_->SetTempo(90);
  RunFor(1'000'000);
  EXPECT_TRUE(TempoNear(240)) << Text("BpmTextControl");
}

}  // namespace
