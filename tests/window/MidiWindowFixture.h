#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/midi/FakeKeyboard.h"
#include "tests/midi/JackServer.h"
#include "tests/window/WindowFixture.h"

// The real application on a private JACK server, with the keyboards named by DeviceNames()
// present before its first window opens.
class MidiWindowFixture : public WindowFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.Ready());
    for (const std::string& device : DeviceNames()) keyboards_.push_back(std::make_unique<FakeKeyboard>(device));
    WindowFixture::SetUp();
  }
  void TearDown() override {
    WindowFixture::TearDown();
    keyboards_.clear();
  }
  virtual std::vector<std::string> DeviceNames() const { return {"Fake Keyboard"}; }

  FakeKeyboard& Keyboard(size_t index = 0) { return *keyboards_.at(index); }
  // Types the number into the zero-based field: one program change.
  void TypeProgram(int program) { Enter("ZeroBasedTextControl", std::to_string(program).c_str()); }

  JackServer server_;
  std::vector<std::unique_ptr<FakeKeyboard>> keyboards_;
};
