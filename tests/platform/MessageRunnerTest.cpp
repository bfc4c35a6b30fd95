/*
 * Checks that a message runner delivers its message to a window once, no sooner than its delay.
 * Most tests set a test clock, advance it by hand and drain the queue with RunUntilIdle, then
 * compare the codes the window recorded, so no real waiting is involved. The last test leaves the
 * clock real and lets the Qt event loop do the waking.
 */
#include "platform/app/MessageRunner.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <vector>

#include "platform/app/Message.h"
#include "platform/interface/Window.h"
#include "platform/kernel/OS.h"
#include "platform/testing/Testing.h"
#include "tests/platform/AppFixture.h"
#include "tests/platform/RecordingWindow.h"

namespace {

// Records every code it handles, with the clock's time.
// Notes when each code arrived, too.
class ClockedWindow : public RecordingWindow {
 public:
  ClockedWindow() : RecordingWindow(BRect(0, 0, 99, 99)) {}
  std::vector<bigtime_t> times;

 protected:
  void Noted(BMessage*) override { times.push_back(system_time()); }
};

class MessageRunnerTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    window_ = new ClockedWindow;
  }
  // Tests that set the test clock leave it set, so real time is restored here, before the base
  // class tears down.
  void TearDown() override {
    UseRealClock();
    AppFixture::TearDown();
  }
  ClockedWindow* window_ = nullptr;
  BMessage wake_{FourCC("wake")};
};

TEST_F(MessageRunnerTest, TheMessageComesOnceWhenTheClockReachesTheDelayAndTheQueueGoesOnMeanwhile) {
  SetTestClock(1'000'000);
  BMessageRunner runner(BMessenger(window_), &wake_, 1'000'000);
  EXPECT_EQ(runner.InitCheck(), B_OK);
  window_->PostMessage(FourCC("aaaa"));
  RunUntilIdle();
  // One microsecond short: the clock stands at 1'999'999 and the message is due at 2'000'000.
  AdvanceTestClock(999'999);
  window_->PostMessage(FourCC("bbbb"));
  RunUntilIdle();
  EXPECT_EQ(window_->received, (std::vector<uint32>{FourCC("aaaa"), FourCC("bbbb")}));

  AdvanceTestClock(1);
  window_->PostMessage(FourCC("cccc"));
  RunUntilIdle();
  // Five more delays pass, so a runner that repeated would show a second 'wake'.
  AdvanceTestClock(5'000'000);
  RunUntilIdle();
  // Due before 'cccc' was handled, it queues behind it; and it comes only once.
  EXPECT_EQ(window_->received, (std::vector<uint32>{FourCC("aaaa"), FourCC("bbbb"), FourCC("cccc"), FourCC("wake")}));
}

TEST_F(MessageRunnerTest, RunnersDueAtOnceKeepTheirOrderAndADeletedOneSendsNothing) {
  SetTestClock(0);
  BMessage first(FourCC("frst")), second(FourCC("scnd")), dropped(FourCC("drop"));
  // Made first but due last, so the expected order can only come from the due times, 10 before 20.
  BMessageRunner later(BMessenger(window_), &second, 20);
  BMessageRunner sooner(BMessenger(window_), &first, 10);
  { BMessageRunner deleted(BMessenger(window_), &dropped, 5); }
  // A single step passes all three due times, 5, 10 and 20.
  AdvanceTestClock(20);
  RunUntilIdle();
  EXPECT_EQ(window_->received, (std::vector<uint32>{FourCC("frst"), FourCC("scnd")}));
}

TEST_F(MessageRunnerTest, WithoutATargetOrAMessageItFailsAndAClosedTargetGetsNothing) {
  EXPECT_EQ(BMessageRunner(BMessenger(), &wake_, 10).InitCheck(), B_BAD_PORT_ID);
  EXPECT_EQ(BMessageRunner(BMessenger(window_), nullptr, 10).InitCheck(), B_BAD_VALUE);

  SetTestClock(0);
  BMessageRunner runner(BMessenger(window_), &wake_, 10);
  window_->Quit();
  // The message falls due only after its window has quit; window_ is not touched from there on.
  AdvanceTestClock(10);
  RunUntilIdle();
  EXPECT_EQ(app_->CountWindows(), 0);
}

TEST_F(MessageRunnerTest, OnTheRealClockTheEventLoopDeliversItAfterTheDelay) {
  // Read before the runner exists, so the measured gap cannot come out shorter than the delay.
  bigtime_t start = system_time();
  BMessageRunner runner(BMessenger(window_), &wake_, 50'000);
  // Only the runner's timer wakes the loop, or this guard if the timer never comes.
  QTimer guard;
  guard.setSingleShot(true);
  // Milliseconds, while the runner counts microseconds: 5 s against 50 ms.
  guard.start(5000);
  while (window_->received.empty() && guard.isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // Stops the test if nothing came, before times[0] is read.
  ASSERT_EQ(window_->received, std::vector<uint32>{FourCC("wake")});
  EXPECT_GE(window_->times[0] - start, 50'000);
}

}  // namespace
