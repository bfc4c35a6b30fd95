#include <jack/jack.h>

#include <regex>
#include <string>
#include <vector>

#include "platform/interface/Menu.h"
#include "platform/midi/MidiSystem.h"
#include "tests/midi/JackGraph.h"
#include "tests/window/MidiWindowFixture.h"

namespace {

// JACK numbers a taken client name up to "-99" and no further.
constexpr int kClientsJackCanName = 100;

// Windows of other runs of the program: a hundred clients of its name, each with the ports a
// window has, on the server before this process opens any client of its own.
class ManyJackClientsTest : public MidiWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(JackServer::Shared().Ready());
    jack_set_error_function([](const char*) {});  // the refused open below says so on stderr
    for (int i = 0; i < kClientsJackCanName; ++i) {
      jack_client_t* client = jack_client_open(platform::kMidiClientName, JackNoStartServer, nullptr);
      ASSERT_NE(client, nullptr) << i;
      others_.push_back(client);
      jack_port_register(client, "MIDI In", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
      jack_port_register(client, "MIDI Out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    }
    ASSERT_EQ(jack_client_open(platform::kMidiClientName, JackNoStartServer, nullptr), nullptr);
    MidiWindowFixture::SetUp();
  }
  void TearDown() override {
    MidiWindowFixture::TearDown();
    for (jack_client_t* client : others_) jack_client_close(client);
  }

  // The ports of this process's windows that the keyboard plays into.
  std::vector<std::string> Listeners() { return graph_.ConnectionsOf(Keyboard().OutputPort()); }

  std::vector<jack_client_t*> others_;
  JackGraph graph_;
};

TEST_F(ManyJackClientsTest, TheHundredthWindowAndTheNextGetPortsAndListOnlyOtherDevices) {
  MenuItem("New Window")->Invoke();
  RunUntilIdle();
  std::vector<MainMenuWindow*> windows = CalculatorWindows();
  ASSERT_EQ(windows.size(), 2u);
  for (MainMenuWindow* window : windows) {
    BMenu* ports = window->KeyMenuBar()->SubmenuAt(2);
    EXPECT_TRUE(ports->IsEnabled());
    ASSERT_EQ(ports->CountItems(), 1);
    EXPECT_STREQ(ports->ItemAt(0)->Label(), "Fake Keyboard:out");
    EXPECT_TRUE(ports->ItemAt(0)->IsMarked());
  }
  std::vector<std::string> listeners = Listeners();
  ASSERT_EQ(listeners.size(), 2u);
  static const std::regex numbered_beyond_jack("Tempori-[0-9]{3,}:MIDI In");
  for (const std::string& listener : listeners)
    EXPECT_TRUE(std::regex_match(listener, numbered_beyond_jack)) << listener;
  EXPECT_NE(listeners[0], listeners[1]);
  ASSERT_TRUE(SendUntil(Keyboard(), ProgramChange(1, 77), [&] {
    for (MainMenuWindow* window : windows)
      if (dynamic_cast<BTextControl*>(window->FindView("ZeroBasedTextControl"))->Text() != std::string("77"))
        return false;
    return true;
  }));
}

}  // namespace
