#include "platform/interface/Menu.h"
#include "platform/interface/MenuField.h"
#include "platform/interface/MenuItem.h"
#include "platform/interface/PopUpMenu.h"
#include "tests/window/MidiWindowFixture.h"

namespace {

constexpr int kSentinel = 97;

class PatchChangeMidiTest : public MidiWindowFixture {
 protected:
  void SetUp() override {
    MidiWindowFixture::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(HandshakeOut(Keyboard(), [&](int program) { TypeProgram(program); }));
  }
  // Types the sentinel and waits for it: the keyboard has then heard all that was sent before.
  std::vector<MidiBytes> HeardBeforeSentinel() {
    RunUntilIdle();  // the entry before reads its field before the sentinel is typed into it
    TypeProgram(kSentinel);
    bool heard = RunUntil([&] {
      auto received = Keyboard().Received();
      return !received.empty() && received.back() == ProgramChange(1, kSentinel);
    });
    EXPECT_TRUE(heard);
    std::vector<MidiBytes> received = Keyboard().Received();
    if (heard) received.pop_back();
    Keyboard().ClearReceived();
    return received;
  }
};

// Received while another module is shown: the hidden panel's fields follow all the same.
TEST_F(PatchChangeMidiTest, AReceivedProgramChangeFillsAllThreeFieldsAndIsNotSentBack) {
  window_->PostMessage(FourCC("dely"));
  const struct {
    int channel;
    int program;
    const char* zero;
    const char* one;
    const char* oct;
  } cases[] = {{1, 0, "0", "1", "A 11"}, {16, 127, "127", "128", "B 88"}, {7, 74, "74", "75", "B 23"}};
  for (const auto& c : cases) {
    EXPECT_TRUE(SendUntil(Keyboard(), ProgramChange(c.channel, c.program), [&] {
      return Text("ZeroBasedTextControl") == c.zero && Text("OneBasedTextControl") == c.one &&
             Text("OctTextControl") == c.oct;
    })) << c.program;
  }
  EXPECT_TRUE(window_->FindView("PatchDrawView")->IsHidden());
  EXPECT_TRUE(HeardBeforeSentinel().empty());
}

TEST_F(PatchChangeMidiTest, EveryTypedEntrySendsExactlyOneProgramChangeOnChannelOne) {
  const struct {
    const char* field;
    const char* typed;
    std::vector<MidiBytes> sent;
  } cases[] = {
      {"ZeroBasedTextControl", "5abc", {ProgramChange(1, 5)}},
      {"ZeroBasedTextControl", "0", {ProgramChange(1, 0)}},
      {"OneBasedTextControl", "128", {ProgramChange(1, 127)}},
      {"OctTextControl", "b 23", {ProgramChange(1, 74)}},
      {"OctTextControl", "A 19", {ProgramChange(1, 8)}},
      // Numbers outside 0-127 are no programs and send nothing.
      {"OneBasedTextControl", "129", {}},
      {"OneBasedTextControl", "0", {}},
      {"ZeroBasedTextControl", "-1", {}},
      {"ZeroBasedTextControl", "383", {}},
      {"OctTextControl", "B 99", {}},
  };
  for (const auto& c : cases) {
    Enter(c.field, c.typed);
    EXPECT_EQ(HeardBeforeSentinel(), c.sent) << c.field << " <- " << c.typed;
  }
}

MidiBytes ControlChange(int channel, int controller, int value) {
  return {static_cast<unsigned char>(0xB0 + channel - 1), static_cast<unsigned char>(controller),
          static_cast<unsigned char>(value)};
}

// The bank select goes first, on the same channel; an empty bank field, or one that holds no
// number 0-127, sends nothing.
TEST_F(PatchChangeMidiTest, TheChannelChosenAndTheBankSelectGoWithTheProgram) {
  auto* channel = dynamic_cast<BMenuField*>(window_->FindView("ChannelMenuField"));
  ASSERT_NE(channel, nullptr);
  const struct {
    int channel;
    const char* msb;
    const char* lsb;
    const char* program;
    std::vector<MidiBytes> sent;
  } cases[] = {
      {1, "", "", "5", {ProgramChange(1, 5)}},
      {10, "", "", "0", {ProgramChange(10, 0)}},
      {16, "", "", "127", {ProgramChange(16, 127)}},
      {2, "3", "", "8", {ControlChange(2, 0, 3), ProgramChange(2, 8)}},
      {2, "", "64", "8", {ControlChange(2, 32, 64), ProgramChange(2, 8)}},
      {5, "127", "0", "99", {ControlChange(5, 0, 127), ControlChange(5, 32, 0), ProgramChange(5, 99)}},
      {5, "128", "abc", "99", {ProgramChange(5, 99)}},
      {5, "1", "2", "200", {}},  // no program, no bank either
      {1, "0", "1", "1", {ControlChange(1, 0, 0), ControlChange(1, 32, 1), ProgramChange(1, 1)}},
  };
  for (const auto& c : cases) {
    channel->Menu()->ItemAt(c.channel - 1)->Invoke();
    Field("BankMsbTextControl")->SetText(c.msb);
    Field("BankLsbTextControl")->SetText(c.lsb);
    Enter("ZeroBasedTextControl", c.program);
    RunUntilIdle();
    // The sentinel goes out on channel 1 without a bank.
    channel->Menu()->ItemAt(0)->Invoke();
    Field("BankMsbTextControl")->SetText("");
    Field("BankLsbTextControl")->SetText("");
    EXPECT_EQ(HeardBeforeSentinel(), c.sent) << c.channel << " " << c.msb << " " << c.lsb << " " << c.program;
  }
}

}  // namespace

namespace {

class ServerGoneTest : public PatchChangeMidiTest {
 protected:
  bool StopsTheServer() const override { return true; }
};

// libjack cannot close a client of a gone server once another client has been opened, as the
// new window tries to: the fake keyboards go first.
TEST_F(ServerGoneTest, AServerThatGoesAwayLeavesTheWindowWorking) {
  own_server_->Stop();
  keyboards_.clear();
  Enter("OctTextControl", "b 23");
  RunUntilIdle();
  EXPECT_EQ(Text("ZeroBasedTextControl"), "74");
  MenuItem("New Window")->Invoke();
  RunUntilIdle();
  ASSERT_EQ(CalculatorWindows().size(), 2u);
  MainMenuWindow* second = CalculatorWindows()[1];
  WaitForMidi(second);
  // Both windows say so: the first one has taken the dead ports out of its menu.
  for (MainMenuWindow* window : {window_, second}) {
    BMenu* port = window->KeyMenuBar()->SubmenuAt(2);
    EXPECT_TRUE(RunUntil([&] { return port->CountItems() == 1; }));
    EXPECT_TRUE(port->IsEnabled());
    EXPECT_STREQ(port->ItemAt(0)->Label(), "NO MIDI PORTS AVAILABLE");
    EXPECT_FALSE(port->ItemAt(0)->IsEnabled());
  }
  window_->KeyMenuBar()->SubmenuAt(2)->ItemAt(0)->Invoke();
  MenuItem("Quit")->Invoke();
  RunUntilIdle();
  EXPECT_EQ(app_->CountWindows(), 0);
}

}  // namespace

namespace {

TEST_F(ServerGoneTest, AWindowOpenedAfterTheServerRestartedListensToTheNewOne) {
  TypeProgram(7);
  RunUntilIdle();
  own_server_->Stop();
  keyboards_.clear();
  JackServer restarted;
  ASSERT_TRUE(restarted.Ready());
  FakeKeyboard keyboard("Restarted Keyboard");
  MenuItem("New Window")->Invoke();
  RunUntilIdle();
  ASSERT_EQ(CalculatorWindows().size(), 2u);
  MainMenuWindow* second = CalculatorWindows()[1];
  WaitForMidi(second);
  BMenu* port = second->KeyMenuBar()->SubmenuAt(2);
  ASSERT_TRUE(port->IsEnabled());
  ASSERT_EQ(port->CountItems(), 1);
  EXPECT_STREQ(port->ItemAt(0)->Label(), "Restarted Keyboard:out");
  auto* zero_based = dynamic_cast<BTextControl*>(second->FindView("ZeroBasedTextControl"));
  EXPECT_TRUE(SendUntil(keyboard, ProgramChange(1, 12), [&] { return std::string(zero_based->Text()) == "12"; }));
  EXPECT_EQ(Text("ZeroBasedTextControl"), "7");  // the first window hears nothing more
  MenuItem("Quit")->Invoke();
  RunUntilIdle();
}

}  // namespace
