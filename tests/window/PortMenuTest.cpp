#include <algorithm>

#include "platform/app/AppDefs.h"
#include "platform/interface/Menu.h"
#include "tests/midi/JackGraph.h"
#include "tests/window/MidiWindowFixture.h"

namespace {

// Ten devices; the third and fourth share their first 31 characters.
const char* const kDevices[] = {"Synth 0",
                                "Synth 1",
                                "Twin Keyboards With One Long Name A",
                                "Twin Keyboards With One Long Name B",
                                "Synth 4",
                                "Synth 5",
                                "Synth 6",
                                "Synth 7",
                                "Synth 8",
                                "Synth 9"};

class PortMenuTest : public MidiWindowFixture {
 protected:
  std::vector<std::string> DeviceNames() const override { return {std::begin(kDevices), std::end(kDevices)}; }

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
  std::vector<std::string> Listeners(size_t device) const { return graph_.ConnectionsOf(Keyboard(device).OutputPort()); }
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
    std::string name = std::string(kDevices[i]) + ":out";
    EXPECT_EQ(menu->ItemAt(i)->Label(), name.substr(0, 31)) << i;
    EXPECT_EQ(menu->ItemAt(i)->Command(), FourCC("pitm")) << i;
    EXPECT_TRUE(menu->ItemAt(i)->IsEnabled()) << i;
  }
  EXPECT_STREQ(menu->ItemAt(2)->Label(), menu->ItemAt(3)->Label());
  EXPECT_EQ(Listeners(0).size(), 1u);
  for (size_t device = 1; device < 10; ++device) EXPECT_TRUE(Listeners(device).empty()) << device;
  EXPECT_TRUE(Delivers(0, 10));
}

// Its label looks like the third's; the port reopened is the one chosen.
TEST_F(PortMenuTest, ChoosingAPortMovesTheInputToIt) {
  std::vector<std::string> first_listener = Listeners(0);
  Choose(3);
  EXPECT_EQ(MarkedIndex(), 3);
  EXPECT_TRUE(Listeners(0).empty());
  EXPECT_TRUE(Listeners(2).empty());
  EXPECT_EQ(Listeners(3), first_listener);
  EXPECT_TRUE(Delivers(3, 33));
}

TEST_F(PortMenuTest, TheNinthAndLaterItemsAreMarkedButChangeNothing) {
  for (int32 index : {8, 9}) {
    Choose(index);
    EXPECT_EQ(MarkedIndex(), index);
    EXPECT_EQ(Listeners(0).size(), 1u);
    EXPECT_TRUE(Listeners(size_t(index)).empty());
  }
  EXPECT_TRUE(Delivers(0, 20));
}

TEST_F(PortMenuTest, ChoosingTheOpenPortClosesAndReopensIt) {
  std::vector<std::string> listener = Listeners(0);
  ASSERT_EQ(listener.size(), 1u);
  const int disconnections = graph_.Disconnections();
  Choose(0);
  EXPECT_EQ(MarkedIndex(), 0);
  EXPECT_EQ(Listeners(0), listener);
  EXPECT_TRUE(RunUntil([&] { return graph_.Disconnections() > disconnections; }));
  EXPECT_TRUE(Delivers(0, 30));
}

TEST_F(PortMenuTest, EachWindowListensOnItsOwnAndAClosedOneLetsGo) {
  MenuItem("New Window")->Invoke();
  RunUntilIdle();
  ASSERT_EQ(app_->CountWindows(), 2);
  auto* second = static_cast<MainMenuWindow*>(app_->WindowAt(1));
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

}  // namespace
