/*
 * Checks that a MIDI port fails quietly when there is no server behind it, and that the MIDI base
 * object runs its hook from Start to Stop. The first test takes a port through its calls while
 * stderr is captured. The second counts the hook's rounds in an atomic that the test reads while
 * the hook is running.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "platform/kernel/OS.h"
#include "platform/midi/MidiPort.h"
#include "tests/platform/StderrCapture.h"

namespace {

// The test process reaches no ALSA sequencer and names a JACK server that does not run.
TEST(MidiWithoutServerTest, APortOpensNothingAndSaysNothing) {
  StderrCapture capture;
  {
    BMidiPort port;
    EXPECT_EQ(port.CountDevices(), 0);
    char name[32] = "untouched";
    EXPECT_EQ(port.GetDeviceName(0, name, sizeof name), B_BAD_INDEX);
    EXPECT_STREQ(name, "untouched");
    EXPECT_NE(port.Open("Fake Keyboard:out"), B_OK);
    EXPECT_STREQ(port.PortName(), "");
    port.Start();
    port.ProgramChange(1, 5);
    port.Stop();
    port.Close();
    BMidiPort named("Fake Keyboard:out");
    EXPECT_STREQ(named.PortName(), "");
  }
  EXPECT_EQ(capture.Release(), "");
}

class CountingMidi : public BMidi {
 public:
  // Stops the loop while the counter and this Run still exist; by the time the base destructor
  // runs, both are gone.
  ~CountingMidi() override { Stop(); }
  std::atomic<int> rounds = 0;

 protected:
  void Run() override {
    while (KeepRunning()) {
      ++rounds;
      snooze(1000);
    }
  }
};

TEST(MidiObjectTest, RunsItsRunHookFromStartUntilStop) {
  CountingMidi midi;
  midi.Start();
  // Waits for the first round, but for ten seconds at most.
  for (bigtime_t start = system_time(); midi.rounds == 0 && system_time() - start < 10'000'000;) snooze(1000);
  EXPECT_GT(midi.rounds, 0);
  midi.Stop();
  const int rounds = midi.rounds;
  snooze(5000);
  EXPECT_EQ(midi.rounds, rounds);
  BMidi idle;  // the default hook waits, and Stop ends it
  idle.Start();
  idle.Stop();
}

}  // namespace
