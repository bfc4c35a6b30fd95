#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "app/TemporiApp.h"
#include "platform/interface/Menu.h"
#include "platform/interface/MenuBar.h"
#include "platform/interface/MenuItem.h"
#include "platform/interface/TextControl.h"
#include "platform/testing/Testing.h"
#include "window/MainMenuWindow.h"

// A window sets up MIDI once it has painted, a moment after it opens (on a busy machine perhaps
// later): this waits for its "Port" menu, a few seconds at most.
inline void WaitForMidi(BWindow* window) {
  const BMenu* port = window->KeyMenuBar()->SubmenuAt(2);
  for (int wait = 0; wait < 500 && port->CountItems() == 0; ++wait) {
    RunUntilIdle();
    if (port->CountItems() == 0) usleep(10'000);
  }
}

// The real application with its first calculator window, driven through the platform API.
class WindowFixture : public testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<TemporiApp>();
    RunUntilIdle();
    ASSERT_EQ(CalculatorWindows().size(), 1u);
    window_ = CalculatorWindows()[0];
    WaitForMidi(window_);
  }
  void TearDown() override {
    app_.reset();
    RunUntilIdle();
  }

  BTextControl* Field(const char* name) const {
    auto* field = dynamic_cast<BTextControl*>(window_->FindView(name));
    EXPECT_NE(field, nullptr) << name;
    return field;
  }
  std::string Text(const char* name) const { return Field(name)->Text(); }
  // Types the text and commits it, as Enter does; the handlers run at the next RunUntilIdle.
  void Enter(const char* name, const char* text) const {
    Field(name)->SetText(text);
    Field(name)->Invoke();
  }
  // In opening order; the about box is a window of the application but not one of these.
  std::vector<MainMenuWindow*> CalculatorWindows() const {
    std::vector<MainMenuWindow*> windows;
    for (int32 i = 0; i < app_->CountWindows(); ++i)
      if (auto* window = dynamic_cast<MainMenuWindow*>(app_->WindowAt(i))) windows.push_back(window);
    return windows;
  }
  BMenuItem* MenuItem(const char* label) const { return window_->KeyMenuBar()->FindItem(label); }
  // Shows each module once, as a user who looks at them all, and then Note Length Calc again: a
  // module's controls exist from its first showing on.
  void ShowEveryModule() const {
    BMenu* modules = window_->KeyMenuBar()->SubmenuAt(1);
    for (int32 m = 0; m < modules->CountItems(); ++m) {
      modules->ItemAt(m)->Invoke();
      RunUntilIdle();
    }
    modules->ItemAt(0)->Invoke();
    RunUntilIdle();
  }

  std::unique_ptr<TemporiApp> app_;
  MainMenuWindow* window_ = nullptr;
};
