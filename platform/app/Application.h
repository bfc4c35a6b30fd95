#pragma once

#include <vector>

#include "platform/app/Looper.h"

class BWindow;

// The program's application object. It makes the Qt application itself, so a test can create
// one and drive it with RunUntilIdle() without running the loop.
class BApplication : public BLooper {
 public:
  explicit BApplication(const char* signature);
  ~BApplication() override;

  // Runs the loop until Quit; SIGTERM, SIGINT and SIGHUP then ask to quit as "Quit" does.
  virtual void Run();
  // Quits every window and ends Run().
  void Quit() override;
  // Asks every window; true when all of them agreed and were quit.
  bool QuitRequested() override;
  virtual void AboutRequested() {}
  void DispatchMessage(BMessage* message) override;

  int32 CountWindows() const { return int32(windows_.size()); }
  BWindow* WindowAt(int32 index) const;

 private:
  // A window, and the same window as the looper it is: the application quits and deletes its
  // windows as loopers, and so needs nothing of the interface kit.
  struct Window {
    BWindow* window;
    BLooper* looper;
  };

  friend class BWindow;
  void AddWindow(BWindow* window, BLooper* looper);
  void RemoveWindow(BWindow* window);

  std::vector<Window> windows_;
};

extern BApplication* be_app;
