#include <cmath>
#include <cstdint>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "platform/interface/CheckBox.h"
#include "tests/midi/JackServer.h"
#include "tests/window/MidiWindowFixture.h"

namespace {

constexpr unsigned char kTick = 0xF8;
constexpr unsigned char kStart = 0xFA;
constexpr unsigned char kStop = 0xFC;
constexpr double kJitter = 100;  // microseconds

// Cycles in which a client had not finished when the server needed its output.
int LateCycles(const std::string& log) {
  static const std::regex late("was not finished");
  return int(std::distance(std::sregex_iterator(log.begin(), log.end(), late), std::sregex_iterator()));
}

// On a real-time server of its own, so that the machine's load does not make its cycles late.
class ClockToMidiTest : public MidiWindowFixture {
 protected:
  void SetUp() override {
    own_server_ = std::make_unique<JackServer>(true);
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
  // Sends clock at 120 BPM, then at 187.3, and stops: the times the keyboard heard its ticks at.
  std::vector<int64_t> SendTwoTempi() {
    Keyboard().ClearReceived();
    Enter("BpmTextControl", "120");
    Send()->Invoke();
    EXPECT_TRUE(RunUntil([&] { return Ticks() >= 60; }));
    Enter("BpmTextControl", "187.3");
    EXPECT_TRUE(RunUntil([&] { return Ticks() >= 200; }));
    Send()->Invoke();
    EXPECT_TRUE(
        RunUntil([&] { return !Keyboard().Received().empty() && Keyboard().Received().back() == MidiBytes{kStop}; }));
    const std::vector<MidiBytes> events = Keyboard().Received();
    const std::vector<int64_t> times = Keyboard().ReceivedTimes();
    EXPECT_EQ(events.front(), MidiBytes{kStart});
    EXPECT_EQ(events.back(), MidiBytes{kStop});
    std::vector<int64_t> ticks;
    for (size_t i = 1; i + 1 < events.size(); ++i) {
      EXPECT_EQ(events[i], MidiBytes{kTick}) << i;
      ticks.push_back(times[i]);
    }
    return ticks;
  }
};

// The keyboard, a JACK client, times every tick by its frame. A measurement during which the
// server made a cycle late is taken again, up to three times; should every one have had a late
// cycle, a late tick may lie a period (5.3 ms) off, but no more.
TEST_F(ClockToMidiTest, TicksLieOnTheTemposGridAndANewTempoStartsWithABeat) {
  ASSERT_NE(Send(), nullptr);
  EXPECT_STREQ(Send()->Label(), "Send MIDI Clock");
  EXPECT_EQ(Send()->Frame(), BRect(170, 41, 300, 60));
  EXPECT_EQ(Send()->Value(), B_CONTROL_OFF);
  Enter("BpmTextControl", "120");
  RunUntilIdle();
  EXPECT_EQ(Ticks(), 0u);                // off at first
  window_->PostMessage(FourCC("dely"));  // whatever module is shown

  const double slow = 60e6 / (120 * 24.0), fast = 60e6 / (187.3 * 24.0);
  for (int attempt = 1; attempt <= 3; ++attempt) {
    const size_t log_before = own_server_->Log().size();
    const std::vector<int64_t> ticks = SendTwoTempi();
    const bool clean = LateCycles(own_server_->Log().substr(log_before)) == 0;
    if (!clean && attempt < 3) continue;
    const double allowed = clean ? kJitter : kJitter + 256e6 / 48000;
    // The first tick of the new tempo starts a beat; until it the old tempo holds.
    size_t change = 0;
    while (change + 1 < ticks.size() && Deviation(ticks, 0, change + 2, slow) <= allowed) ++change;
    ASSERT_LT(change + 24, ticks.size());
    EXPECT_EQ(change % 24, 0u) << change;
    EXPECT_LE(Deviation(ticks, 0, change + 1, slow), allowed);
    EXPECT_LE(Deviation(ticks, change, ticks.size(), fast), allowed);
    RecordProperty("late_cycles", clean ? "none" : "in every measurement");
    return;
  }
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
