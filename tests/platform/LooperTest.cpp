/*
 * Checks message delivery between windows, messengers and the application, and the named fields of
 * a message. Most tests post codes to a RecordingWindow, let RunUntilIdle dispatch them, then
 * compare the log the window shares with the fixture. The quit tests look instead at the window
 * count and the application's quitting state. The last test needs no application or loop.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/app/AppDefs.h"
#include "platform/app/Message.h"
#include "platform/app/Messenger.h"
#include "platform/interface/Window.h"
#include "tests/platform/AppFixture.h"

namespace {

// Records every code it handles; a code of 'echo' posts 'rply' to itself.
class RecordingWindow : public BWindow {
 public:
  explicit RecordingWindow(std::vector<uint32>* log)
      : BWindow(BRect(0, 0, 99, 99), "recording", B_TITLED_WINDOW, 0), log_(log) {}
  void MessageReceived(BMessage* message) override {
    log_->push_back(message->what);
    if (message->what == FourCC("echo")) PostMessage(FourCC("rply"));
  }

 private:
  // Borrowed from the fixture, so the log must outlive any message the window handles.
  std::vector<uint32>* log_;
};

class LooperTest : public AppFixture {
 protected:
  RecordingWindow* NewWindow() { return new RecordingWindow(&log_); }
  std::vector<uint32> log_;
};

TEST_F(LooperTest, PostReturnsAtOnceAndHandlersRunInPostingOrder) {
  RecordingWindow* window = NewWindow();
  window->PostMessage(FourCC("aaaa"));
  window->PostMessage(FourCC("echo"));
  window->PostMessage(FourCC("bbbb"));
  // Still empty because posting only queues; a handler called directly from PostMessage would
  // already have logged 'aaaa'.
  EXPECT_TRUE(log_.empty());
  RunUntilIdle();
  // The reply posted from a handler queues behind the messages already waiting.
  EXPECT_EQ(log_, (std::vector<uint32>{FourCC("aaaa"), FourCC("echo"), FourCC("bbbb"), FourCC("rply")}));
}

TEST_F(LooperTest, PostedMessageIsACopy) {
  RecordingWindow* window = NewWindow();
  BMessage message(FourCC("aaaa"));
  window->PostMessage(&message);
  // Changed while the post is still waiting: a queue that kept the pointer would log 'bbbb'.
  message.what = FourCC("bbbb");
  RunUntilIdle();
  EXPECT_EQ(log_, std::vector<uint32>{FourCC("aaaa")});
}

TEST_F(LooperTest, MessengerToAClosedWindowDoesNothing) {
  RecordingWindow* window = NewWindow();
  BMessenger messenger(window);
  ASSERT_TRUE(messenger.IsValid());
  window->PostMessage(FourCC("aaaa"));
  window->Quit();
  EXPECT_EQ(app_->CountWindows(), 0);
  // Sending fails as soon as Quit returns, before the loop has run again, and still fails after
  // it.
  EXPECT_EQ(messenger.SendMessage(FourCC("bbbb")), B_BAD_PORT_ID);
  RunUntilIdle();
  EXPECT_FALSE(messenger.IsValid());
  EXPECT_EQ(messenger.SendMessage(FourCC("cccc")), B_BAD_PORT_ID);
  // The message queued before the window closed is dropped with it.
  EXPECT_TRUE(log_.empty());
}

TEST_F(LooperTest, MessengerSendsFromOtherThreadsInOrder) {
  RecordingWindow* window = NewWindow();
  BMessenger messenger(window);
  std::thread sender([&] {
    for (int32 i = 0; i < 1000; ++i) {
      BMessage message{uint32(i)};
      messenger.SendMessage(&message);
    }
  });
  // The log has no lock, so all sends are finished before the loop runs and the log is read.
  sender.join();
  RunUntilIdle();
  ASSERT_EQ(log_.size(), 1000u);
  for (uint32 i = 0; i < 1000; ++i) EXPECT_EQ(log_[i], i);
}

TEST_F(LooperTest, QuitRequestedAsksEveryWindowAndQuitsTheApplication) {
  NewWindow();
  NewWindow();
  app_->PostMessage(B_QUIT_REQUESTED);
  RunUntilIdle();
  EXPECT_EQ(app_->CountWindows(), 0);
  EXPECT_TRUE(app_->IsQuitting());
}

class StubbornWindow : public BWindow {
 public:
  StubbornWindow() : BWindow(BRect(0, 0, 9, 9), "stubborn", B_BORDERED_WINDOW, 0) {}
  // Returning false vetoes the quit: this window stays open and the application goes on running.
  bool QuitRequested() override { return false; }
};

TEST_F(LooperTest, AWindowThatRefusesKeepsTheApplicationRunning) {
  new StubbornWindow;
  app_->PostMessage(B_QUIT_REQUESTED);
  RunUntilIdle();
  EXPECT_EQ(app_->CountWindows(), 1);
  EXPECT_FALSE(app_->IsQuitting());
}

TEST(MessageTest, NamedFieldsHoldTheirValues) {
  BMessage message(FourCC("test"));
  message.AddInt32("number", 7);
  message.AddInt32("number", -3);
  message.AddString("text", "hello");
  int32 number = 0;
  // The index counts values under one name from zero: 0 holds 7, 1 holds -3, and 2 is past the
  // end.
  EXPECT_EQ(message.FindInt32("number", &number, 1), B_OK);
  EXPECT_EQ(number, -3);
  EXPECT_EQ(message.FindInt32("number", &number, 2), B_NAME_NOT_FOUND);
  const char* text = nullptr;
  EXPECT_EQ(message.FindString("text", &text), B_OK);
  EXPECT_STREQ(text, "hello");
  // A name that exists with another type gives B_BAD_VALUE, distinct from the B_NAME_NOT_FOUND of
  // an absent name.
  EXPECT_EQ(message.FindInt32("text", &number), B_BAD_VALUE);
  EXPECT_EQ(message.FindString("missing", &text), B_NAME_NOT_FOUND);
}

}  // namespace
