#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/interface/CheckBox.h"
#include "tests/window/MidiWindowFixture.h"

namespace {

constexpr unsigned char kTick = 0xF8;
constexpr unsigned char kStart = 0xFA;
constexpr unsigned char kStop = 0xFC;
constexpr double kJitter = 100;  // microseconds

class ClockToMidiTest : public MidiWindowFixture {
 protected:
  void SetUp() override {
    MidiWindowFixture::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(HandshakeOut(Keyboard(), [&](int program) { TypeProgram(program); }));
    RunUntilIdle();
    Keyboard().ClearReceived();
  }
  BCheckBox* Send() const { return dynamic_cast<BCheckBox*>(window_->FindView("SendClockCheckBox")); }
  size_t Ticks() {
    size_t ticks = 0;
    for (const MidiBytes& event : Keyboard().Received()) ticks += event == MidiBytes{kTick};
    return ticks;
  }
  // The largest distance of the ticks from FIRST on from a grid of that period through the first.
  static double Deviation(const std::vector<int64_t>& ticks, size_t first, size_t end, double period) {
    double largest = 0;
    for (size_t k = first; k < end; ++k)
      largest = std::max(largest, std::fabs(double(ticks[k] - ticks[first]) - double(k - first) * period));
    return largest;
  }
};

// The keyboard, a JACK client, times every tick by its frame.
TEST_F(ClockToMidiTest, TicksLieOnTheTemposGridAndANewTempoStartsWithABeat) {
  ASSERT_NE(Send(), nullptr);
  EXPECT_STREQ(Send()->Label(), "Send MIDI Clock");
  EXPECT_EQ(Send()->Frame(), BRect(170, 41, 300, 60));
  EXPECT_EQ(Send()->Value(), B_CONTROL_OFF);
  Enter("BpmTextControl", "120");
  RunUntilIdle();
  EXPECT_EQ(Ticks(), 0u);  // off at first

  Send()->Invoke();
  ASSERT_TRUE(RunUntil([&] { return Ticks() >= 60; }));
  Enter("BpmTextControl", "157.3");
  window_->PostMessage(FourCC("dely"));  // whatever module is shown
  ASSERT_TRUE(RunUntil([&] { return Ticks() >= 200; }));
  Send()->Invoke();
  ASSERT_TRUE(
      RunUntil([&] { return !Keyboard().Received().empty() && Keyboard().Received().back() == MidiBytes{kStop}; }));

  const std::vector<MidiBytes> events = Keyboard().Received();
  const std::vector<int64_t> times = Keyboard().ReceivedTimes();
  ASSERT_EQ(events.front(), MidiBytes{kStart});
  std::vector<int64_t> ticks;
  for (size_t i = 1; i + 1 < events.size(); ++i) {
    ASSERT_EQ(events[i], MidiBytes{kTick}) << i;
    ticks.push_back(times[i]);
  }
  EXPECT_LE(times.front(), ticks.front());
  const double slow = 60e6 / (120 * 24.0), fast = 60e6 / (157.3 * 24.0);
  // The first interval of the new tempo, which starts at a beat.
  size_t change = 1;
  while (change < ticks.size() && std::fabs(double(ticks[change] - ticks[change - 1]) - slow) < 1000) ++change;
  --change;
  ASSERT_LT(change + 24, ticks.size());
  EXPECT_EQ(change % 24, 0u) << change;
  EXPECT_LE(Deviation(ticks, 0, change + 1, slow), kJitter);
  EXPECT_LE(Deviation(ticks, change, ticks.size(), fast), kJitter);
}

TEST_F(ClockToMidiTest, NoTempoNoTicks) {
  Enter("BpmTextControl", "0");
  RunUntilIdle();
  Send()->Invoke();
  RunUntilIdle();
  // The program change after it arrives after anything the clock would have sent.
  TypeProgram(9);
  ASSERT_TRUE(RunUntil([&] { return !Keyboard().Received().empty(); }));
  EXPECT_EQ(Keyboard().Received(), (std::vector<MidiBytes>{ProgramChange(1, 9)}));
  Enter("BpmTextControl", "100");
  ASSERT_TRUE(RunUntil([&] { return Ticks() >= 3; }));
  EXPECT_EQ(Keyboard().Received()[1], MidiBytes{kStart});
}

}  // namespace
