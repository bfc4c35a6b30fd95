#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/interface/CheckBox.h"
#include "platform/kernel/OS.h"
#include "tests/midi/ClockSource.h"
#include "tests/window/MidiWindowFixture.h"

namespace {

// The window listens to the clock source, the only device, which runs before it opens.
class ClockFromMidiTest : public MidiWindowFixture {
 protected:
  std::vector<std::string> DeviceNames() const override { return {}; }
  BCheckBox* Follow() const { return dynamic_cast<BCheckBox*>(window_->FindView("FollowClockCheckBox")); }
  double Tempo() const { return std::atof(Text("BpmTextControl").c_str()); }
  bool TempoNear(double bpm) const { return !Text("BpmTextControl").empty() && std::fabs(Tempo() - bpm) <= 0.01; }
  // Handles the window's messages for that long.
  void RunFor(bigtime_t microseconds) const {
    const bigtime_t end = system_time() + microseconds;
    RunUntil([&] { return system_time() >= end; });
  }

  ClockSource clock_;
};

TEST_F(ClockFromMidiTest, TheTempoFollowsASteadyClockToAHundredthOnlyWhileOn) {
  ASSERT_TRUE(clock_.Ready());
  ASSERT_NE(Follow(), nullptr);
  EXPECT_STREQ(Follow()->Label(), "Follow MIDI Clock");
  EXPECT_EQ(Follow()->Frame(), BRect(510, 30, 712, 50));
  EXPECT_EQ(Follow()->Value(), B_CONTROL_OFF);
  window_->PostMessage(FourCC("dely"));  // whatever module is shown

  clock_.SetTempo(120);
  RunFor(1'000'000);
  EXPECT_EQ(Text("BpmTextControl"), "");  // off at first

  Follow()->Invoke();
  EXPECT_EQ(Follow()->Value(), B_CONTROL_ON);
  for (double bpm : {120.0, 133.7, 87.25, 240.0}) {
    clock_.SetTempo(bpm);
    ASSERT_TRUE(RunUntil([&] { return TempoNear(bpm); })) << bpm << ": " << Text("BpmTextControl");
    // The clock is steady, so is the tempo shown, beat after beat.
    const bigtime_t end = system_time() + 600'000;
    while (system_time() < end) {
      RunFor(20'000);
      ASSERT_TRUE(TempoNear(bpm)) << bpm << ": " << Text("BpmTextControl");
    }
  }
  EXPECT_EQ(Text("QuarterTextControl"), "250.00");  // the lengths follow

  Follow()->Invoke();
  EXPECT_EQ(Follow()->Value(), B_CONTROL_OFF);
  RunUntilIdle();
  clock_.SetTempo(90);
  RunFor(1'000'000);
  EXPECT_TRUE(TempoNear(240)) << Text("BpmTextControl");
}

}  // namespace
