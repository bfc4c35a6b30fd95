#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/midi/FakeKeyboard.h"
#include "tests/midi/JackServer.h"
#include "tests/window/WindowFixture.h"

// The real application on a private JACK server, with the keyboards named by DeviceNames()
// present before its first window opens. The server is the process's shared one, unless the
// test stops it.
class MidiWindowFixture : public WindowFixture {
 protected:
  // Running before the members of a derived fixture, which may be JACK clients, are made.
  MidiWindowFixture() { JackServer::Shared(); }
  void SetUp() override {
    if (StopsTheServer()) own_server_ = std::make_unique<JackServer>();
    ASSERT_TRUE((own_server_ != nullptr ? *own_server_ : JackServer::Shared()).Ready());
    for (const std::string& device : DeviceNames()) keyboards_.push_back(std::make_unique<FakeKeyboard>(device));
    WindowFixture::SetUp();
  }
  void TearDown() override {
    WindowFixture::TearDown();
    keyboards_.clear();
  }
  virtual std::vector<std::string> DeviceNames() const { return {"Fake Keyboard"}; }
  virtual bool StopsTheServer() const { return false; }

  FakeKeyboard& Keyboard(size_t index = 0) { return *keyboards_.at(index); }
  // Types the number into the zero-based field: one program change.
  void TypeProgram(int program) { Enter("ZeroBasedTextControl", std::to_string(program).c_str()); }

  std::unique_ptr<JackServer> own_server_;
  std::vector<std::unique_ptr<FakeKeyboard>> keyboards_;
};
