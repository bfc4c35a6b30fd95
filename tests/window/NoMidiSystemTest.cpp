#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/TemporiApp.h"
#include "platform/interface/Menu.h"
#include "platform/interface/MenuBar.h"
#include "platform/interface/MenuItem.h"
#include "platform/interface/TextControl.h"
#include "platform/testing/Testing.h"
#include "tests/platform/StderrCapture.h"
#include "tests/window/WindowFixture.h"
#include "window/MainMenuWindow.h"

namespace {

// The test process reaches no ALSA sequencer and names a JACK server that does not run.
TEST(NoMidiSystemTest, TheWindowOpensQuietlyWithAPortMenuThatSaysThereIsNone) {
  StderrCapture capture;
  auto app = std::make_unique<TemporiApp>();
  RunUntilIdle();
  auto* window = dynamic_cast<MainMenuWindow*>(app->WindowAt(0));
  ASSERT_NE(window, nullptr);
  WaitForMidi(window);

  BMenu* port = window->KeyMenuBar()->SubmenuAt(2);
  EXPECT_TRUE(port->IsEnabled()) << "the menu opens, to show its greyed item";
  ASSERT_EQ(port->CountItems(), 1);
  EXPECT_STREQ(port->ItemAt(0)->Label(), "NO MIDI PORTS AVAILABLE");
  EXPECT_FALSE(port->ItemAt(0)->IsEnabled());
  EXPECT_EQ(port->ItemAt(0)->Command(), FourCC("pitm"));
  EXPECT_NE(port->ItemAt(0)->Invoke(), B_OK);

  // 'pitm' finds no marked port, and an entry is computed with nothing to send it to.
  window->PostMessage(FourCC("pitm"));
  auto* one_based = dynamic_cast<BTextControl*>(window->FindView("OneBasedTextControl"));
  ASSERT_NE(one_based, nullptr);
  one_based->SetText("75");
  one_based->Invoke();
  RunUntilIdle();
  EXPECT_STREQ(dynamic_cast<BTextControl*>(window->FindView("OctTextControl"))->Text(), "B 23");

  window->PostMessage(FourCC("quit"));
  RunUntilIdle();
  EXPECT_EQ(app->CountWindows(), 0);
  app.reset();
  RunUntilIdle();
  // The offscreen platform of the tests cannot raise windows, and says so; a desktop does not.
  std::string written = capture.Release();
  const std::string offscreen_note = "This plugin does not support raise()\n";
  for (size_t at; (at = written.find(offscreen_note)) != std::string::npos;) written.erase(at, offscreen_note.size());
  EXPECT_EQ(written, "");
}

}  // namespace
