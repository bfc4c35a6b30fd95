#include "platform/app/AppDefs.h"
#include "platform/app/Message.h"
#include "platform/interface/Menu.h"
#include "platform/interface/TextControl.h"
#include "platform/testing/Testing.h"
#include "tests/midi/JackGraph.h"
#include "tests/window/MidiWindowFixture.h"

namespace {

// Ten devices, and their ports' labels: long names shortened to 31 characters in the middle of
// the client's name, so that the port's name and both ends of the client's stay readable.
const struct {
  const char* device;
  const char* label;
} kDevices[] = {{"Synth 0", "Synth 0:out"},
                {"Synth 1", "Synth 1:out"},
                {"Twin Keyboards With One Long Name A", "Twin Keyboard\u2026e Long Name A:out"},
                {"Twin Keyboards With One Long Name B", "Twin Keyboard\u2026e Long Name B:out"},
                {"Synth 4", "Synth 4:out"},
                {"Synth 5", "Synth 5:out"},
                {"Synth 6", "Synth 6:out"},
                {"Synth 7", "Synth 7:out"},
                {"Synth 8", "Synth 8:out"},
                {"Flûte à bec électronique très ancienne", "Flûte à bec é\u2026très ancienne:out"}};

class PortMenuTest : public MidiWindowFixture {
 protected:
  std::vector<std::string> DeviceNames() const override {
    std::vector<std::string> names;
    for (const auto& device : kDevices) names.push_back(device.device);
    return names;
  }

  BMenu* PortMenu() const { return window_->KeyMenuBar()->SubmenuAt(2); }
  int32 MarkedIndex() const {
    for (int32 i = 0; i < PortMenu()->CountItems(); ++i)
      if (PortMenu()->ItemAt(i)->IsMarked()) return i;
    return -1;
  }
  void Choose(int32 index) {
    ASSERT_EQ(PortMenu()->ItemAt(index)->Invoke(), B_OK);
    RunUntilIdle();
  }
  // The ports of this program that the device's output feeds.
  std::vector<std::string> Listeners(size_t device) const {
    return graph_.ConnectionsOf(Keyboard(device).OutputPort());
  }
  // A program change from the device gets to the window.
  bool Delivers(size_t device, int program) {
    return SendUntil(Keyboard(device), ProgramChange(1, program),
                     [&] { return Text("ZeroBasedTextControl") == std::to_string(program); });
  }
  FakeKeyboard& Keyboard(size_t index) const { return *keyboards_.at(index); }

  JackGraph graph_;
};

TEST_F(PortMenuTest, ListsEveryPortAndOpensTheFirst) {
  BMenu* menu = PortMenu();
  ASSERT_EQ(menu->CountItems(), 10);
  EXPECT_TRUE(menu->IsEnabled());
  EXPECT_TRUE(menu->IsRadioMode());
  EXPECT_EQ(MarkedIndex(), 0);
  for (int32 i = 0; i < 10; ++i) {
    EXPECT_STREQ(menu->ItemAt(i)->Label(), kDevices[i].label) << i;
    EXPECT_EQ(menu->ItemAt(i)->Command(), FourCC("pitm")) << i;
    const char* whole = nullptr;
    ASSERT_EQ(menu->ItemAt(i)->Message()->FindString("port", &whole), B_OK) << i;
    EXPECT_EQ(std::string(whole), std::string(kDevices[i].device) + ":out") << i;
    EXPECT_TRUE(menu->ItemAt(i)->IsEnabled()) << i;
  }
  EXPECT_TRUE(RunUntil([&] { return Listeners(0).size() == 1u; }));
  for (size_t device = 1; device < 10; ++device) EXPECT_TRUE(Listeners(device).empty()) << device;
  EXPECT_TRUE(Delivers(0, 10));
}

// Its label looks like the third's; the port reopened is the one chosen.
TEST_F(PortMenuTest, ChoosingAPortMovesTheInputToIt) {
  // The first connection, too, may show in the graph a little after the window has made it.
  ASSERT_TRUE(RunUntil([&] { return Listeners(0).size() == 1u; }));
  std::vector<std::string> first_listener = Listeners(0);
  Choose(3);
  EXPECT_EQ(MarkedIndex(), 3);
  // JACK rewires between its cycles, so the graph may show the change a little later.
  EXPECT_TRUE(RunUntil([&] { return Listeners(0).empty() && Listeners(3) == first_listener; }));
  EXPECT_TRUE(Listeners(2).empty());
  EXPECT_TRUE(Delivers(3, 33));
}

// libjack's process thread walks the client's ports, so removing one while it runs can crash it:
// a port change only rewires the ports the window has had from the start.
TEST_F(PortMenuTest, SwitchingPortsNeitherMakesNorRemovesAPort) {
  JackGraph from_now;  // hears of the changes after this point only
  const std::vector<std::string> own_ports = graph_.Ports("^Tempori");
  for (int32 index : {3, 1, 1, 0}) Choose(index);
  EXPECT_TRUE(RunUntil([&] { return from_now.Disconnections() >= 4; }));
  EXPECT_EQ(from_now.PortChanges(), 0);
  EXPECT_EQ(graph_.Ports("^Tempori"), own_ports);
  EXPECT_TRUE(Delivers(0, 50));
}

// Each item's message names its port: the ninth and tenth open as the first ones do.
TEST_F(PortMenuTest, EveryItemOpensItsPortTheNinthAndLaterToo) {
  for (int32 index : {8, 9}) {
    Choose(index);
    EXPECT_EQ(MarkedIndex(), index);
    EXPECT_TRUE(RunUntil([&] { return Listeners(size_t(index)).size() == 1u && Listeners(0).empty(); })) << index;
    EXPECT_TRUE(Delivers(size_t(index), 20 + index));
  }
}

// A device plugged in later shows in the menu of every open window, and one that goes is taken
// out of them; the chosen port stays chosen, and a window whose port went opens the first one.
TEST_F(PortMenuTest, EveryOpenWindowFollowsDevicesAsTheyComeAndGo) {
  MenuItem("New Window")->Invoke();
  RunUntilIdle();
  ASSERT_EQ(CalculatorWindows().size(), 2u);
  MainMenuWindow* second = CalculatorWindows()[1];
  WaitForMidi(second);
  BMenu* second_menu = second->KeyMenuBar()->SubmenuAt(2);
  Choose(4);
  auto labels = [](BMenu* menu) {
    std::vector<std::string> shown;
    for (int32 i = 0; i < menu->CountItems(); ++i) shown.push_back(menu->ItemAt(i)->Label());
    return shown;
  };

  auto late = std::make_unique<FakeKeyboard>("Late Keyboard");
  for (BMenu* menu : {PortMenu(), second_menu}) {
    EXPECT_TRUE(RunUntil([&] { return menu->CountItems() == 11; }));
    EXPECT_EQ(labels(menu).back(), "Late Keyboard:out");
  }
  EXPECT_EQ(MarkedIndex(), 4);
  EXPECT_TRUE(second_menu->ItemAt(0)->IsMarked());
  second_menu->ItemAt(10)->Invoke();
  RunUntilIdle();
  auto* zero_based = dynamic_cast<BTextControl*>(second->FindView("ZeroBasedTextControl"));
  EXPECT_TRUE(SendUntil(*late, ProgramChange(1, 99), [&] { return std::string(zero_based->Text()) == "99"; }));

  late.reset();
  keyboards_.erase(keyboards_.begin() + 1);  // "Synth 1"
  std::vector<std::string> expected;
  for (size_t i = 0; i < std::size(kDevices); ++i)
    if (i != 1) expected.push_back(kDevices[i].label);
  for (BMenu* menu : {PortMenu(), second_menu})
    EXPECT_TRUE(RunUntil([&] { return labels(menu) == expected; })) << menu->Window()->Title();
  EXPECT_STREQ(PortMenu()->FindMarked()->Label(), "Synth 4:out");
  ASSERT_NE(second_menu->FindMarked(), nullptr) << "the window whose port went opens the first";
  EXPECT_STREQ(second_menu->FindMarked()->Label(), "Synth 0:out");
  EXPECT_TRUE(Delivers(3, 44));
}

TEST_F(PortMenuTest, ChoosingTheOpenPortClosesAndReopensIt) {
  ASSERT_TRUE(RunUntil([&] { return Listeners(0).size() == 1u; }));
  std::vector<std::string> listener = Listeners(0);
  const int disconnections = graph_.Disconnections();
  Choose(0);
  EXPECT_EQ(MarkedIndex(), 0);
  EXPECT_TRUE(RunUntil([&] { return graph_.Disconnections() > disconnections; }));
  EXPECT_TRUE(RunUntil([&] { return Listeners(0) == listener; }));
  EXPECT_TRUE(Delivers(0, 30));
}

TEST_F(PortMenuTest, EachWindowListensOnItsOwnAndAClosedOneLetsGo) {
  MenuItem("New Window")->Invoke();
  RunUntilIdle();
  ASSERT_EQ(CalculatorWindows().size(), 2u);
  MainMenuWindow* second = CalculatorWindows()[1];
  WaitForMidi(second);
  EXPECT_EQ(second->KeyMenuBar()->SubmenuAt(2)->CountItems(), 10);  // no port of the first window
  EXPECT_EQ(Listeners(0).size(), 2u);
  const std::size_t own_ports = graph_.Ports("^Tempori").size();

  second->PostMessage(B_QUIT_REQUESTED);
  RunUntilIdle();
  EXPECT_EQ(Listeners(0).size(), 1u);
  EXPECT_LT(graph_.Ports("^Tempori").size(), own_ports);
  EXPECT_TRUE(Delivers(0, 40));

  // The keyboard keeps playing while the last window closes; nothing is left to hear it.
  for (int note = 0; note < 128; ++note) Keyboard(0).Send(NoteOn(1, note, 100));
  window_->PostMessage(B_QUIT_REQUESTED);
  RunUntilIdle();
  for (int program = 0; program < 128; ++program) Keyboard(0).Send(ProgramChange(1, program));
  EXPECT_TRUE(RunUntil([&] { return graph_.Ports("^Tempori").empty(); }));
  EXPECT_TRUE(Listeners(0).empty());
  EXPECT_EQ(app_->CountWindows(), 0);
}

// Without its MIDI module the program has no MIDI system, though a server and devices are there.
class PortMenuWithoutModuleTest : public PortMenuTest {
 protected:
  void SetUp() override {
    UseMidiModule("/nonexistent/tempori_midi_system.so");
    PortMenuTest::SetUp();
  }
  void TearDown() override {
    PortMenuTest::TearDown();
    UseMidiModule(TEMPORI_MIDI_MODULE);
  }
};

TEST_F(PortMenuWithoutModuleTest, ShowsNoPort) {
  BMenu* menu = PortMenu();
  EXPECT_TRUE(menu->IsEnabled());
  ASSERT_EQ(menu->CountItems(), 1);
  EXPECT_STREQ(menu->ItemAt(0)->Label(), "NO MIDI PORTS AVAILABLE");
  EXPECT_FALSE(menu->ItemAt(0)->IsEnabled());
  EXPECT_TRUE(Listeners(0).empty());
}

}  // namespace
