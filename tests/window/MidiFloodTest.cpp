#include "tests/midi/MidiFlood.h"

#include <unistd.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "calc/NoteTable.h"
#include "platform/interface/MenuField.h"
#include "platform/kernel/OS.h"
#include "tests/midi/FakeKeyboard.h"
#include "tests/midi/JackServer.h"
#include "tests/window/WindowFixture.h"

namespace {

constexpr long kFloodNoteOns = 1'000'000;
constexpr int kProbeNote = 1;
constexpr int kLastNote = 69;
// What the program may grow by while a million note-ons come in.
constexpr long kMemoryAllowance = 8L << 20;
// Late cycles in a flood that come from the machine, not from the program: a busy machine running
// other tests beside this one made up to six. A program that locks or allocates in JACK's process
// thread made some three hundred in this flood.
constexpr int kLateCyclesOfALoadedMachine = 24;

long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// Cycles in which one of the program's clients had not finished when JACK needed its output.
int LateCyclesOfTheProgram(const std::string& log) {
  static const std::regex late("client = Tempori(-[0-9]+)? was not finished");
  return int(std::distance(std::sregex_iterator(log.begin(), log.end(), late), std::sregex_iterator()));
}

// The windows of the program listen to the flood, the only keyboard on the server.
class MidiFloodTest : public WindowFixture, public testing::WithParamInterface<size_t> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.Ready());
    ASSERT_TRUE(flood_.Ready());
    WindowFixture::SetUp();
    for (size_t i = 1; i < GetParam(); ++i) {
      MenuItem("New Window")->Invoke();
      RunUntilIdle();
    }
    windows_ = CalculatorWindows();
    ASSERT_EQ(windows_.size(), GetParam());
  }

  bool AllShowNote(int note) const {
    for (MainMenuWindow* window : windows_) {
      auto* field = dynamic_cast<BMenuField*>(window->FindView("FreqMenuField"));
      if (field == nullptr || field->MenuLabel() != calc::NoteTable()[size_t(note)].label) return false;
    }
    return true;
  }
  bool AllTitled(const std::string& title) const {
    for (MainMenuWindow* window : windows_)
      if (window->Title() != title) return false;
    return true;
  }
  // Events played before a window's port is connected are lost, so the probe goes until every
  // window has it.
  bool ProbeUntilEveryWindowHears() {
    for (bigtime_t start = system_time(); system_time() - start < 10'000'000; snooze(1000)) {
      if (flood_.Done()) flood_.Play(1, kProbeNote);
      RunUntilIdle();
      if (AllShowNote(kProbeNote)) return true;
    }
    return false;
  }

  JackServer server_{true};
  MidiFlood flood_;
  std::vector<MainMenuWindow*> windows_;
};

// The old road posted every event from JACK's thread: memory grew by hundreds of MB, JACK
// dropped cycles, and a module switch waited behind a million queued notes.
TEST_P(MidiFloodTest, AMillionNoteOnsLeaveMemoryFlatShowTheLastNoteAndASwitchTakesEffectAtOnce) {
  ASSERT_TRUE(ProbeUntilEveryWindowHears());
  RunUntilIdle();
  // Clients that join the graph can make a cycle late; only the flood's cycles count.
  const size_t log_before = server_.Log().size();
  const long before = ResidentBytes();
  const bigtime_t start = system_time();
  flood_.Play(kFloodNoteOns, kLastNote);
  // One message at a time, as a window takes them, so what waits at the end is still queued.
  // With nothing queued the test waits for work, as an event loop does.
  while (!flood_.Done()) {
    if (RunOneMessage()) continue;
    RunUntilIdle();
    snooze(200);
  }
  const bigtime_t flood_time = system_time() - start;
  const long growth = ResidentBytes() - before;

  for (MainMenuWindow* window : windows_) window->PostMessage(FourCC("dely"));
  // Ahead of each window's switch waits at most its one note message, and the flood's last
  // cycle may still bring one more.
  size_t handled = 0;
  while (!AllTitled("Tempori - Delay") && RunOneMessage()) ++handled;
  EXPECT_TRUE(AllTitled("Tempori - Delay"));
  EXPECT_LE(handled, 3 * windows_.size());

  EXPECT_TRUE(RunUntil([&] { return AllShowNote(kLastNote); }));
#ifndef __SANITIZE_ADDRESS__  // which holds back freed memory by design
  EXPECT_LT(growth, kMemoryAllowance) << "resident memory grew by " << growth << " bytes";
#endif
  // Without real-time scheduling any busy thread of the machine makes cycles late; with it, a
  // heavily loaded machine still makes one now and then, even for a client that does nothing.
  const std::string flood_log = server_.Log().substr(log_before);
  if (flood_.RealTime()) {
    EXPECT_LE(LateCyclesOfTheProgram(flood_log), kLateCyclesOfALoadedMachine) << flood_log;
  }
  RecordProperty("late_cycles_checked",
                 flood_.RealTime() ? "yes" : "no: this system gives JACK no real-time scheduling");
  RecordProperty("flood_ms", int(flood_time / 1000));
  RecordProperty("resident_growth_bytes", int(growth));
}

INSTANTIATE_TEST_SUITE_P(OneAndSixWindows, MidiFloodTest, testing::Values(size_t(1), size_t(6)));

}  // namespace
