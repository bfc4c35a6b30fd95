// Writes a PNG of every module's window, with an example typed in, and of the about box into a
// directory, so that anyone can look at the artwork without a display.
#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <utility>
#include <vector>

#include "app/TemporiApp.h"
#include "platform/Testing.h"
#include "platform/app/AppDefs.h"
#include "platform/interface/TextControl.h"
#include "views/AboutBoxWindow.h"
#include "window/MainMenuWindow.h"
#include "window/MessageCodes.h"

namespace {

using Entries = std::vector<std::pair<const char*, const char*>>;

const struct {
  uint32 code;
  const char* file;
  Entries entries;  // typed into these fields and committed, in order
  uint32 then;      // a code posted after them, or 0
} kModules[] = {
    {codes::kNoteLengthModule, "NoteLength.png", {{"BpmTextControl", "120"}}, 0},
    {codes::kLoopModule, "LoopSample.png", {{"LoopBpmTextControl", "120"}}, 0},
    {codes::kDelayModule, "Delay.png", {{"DelayBpmTextControl", "100"}}, 0},
    {codes::kStretchModule, "TimeStretch.png", {{"StretchTargTextControl", "96"}}, 0},
    {codes::kTimeCodeModule,
     "TimeCode.png",
     {{"Hour1TextControl", "1"}, {"Minute1TextControl", "59"}, {"Second1TextControl", "50"},
      {"Frame1TextControl", "20"}, {"Second2TextControl", "15"}, {"Frame2TextControl", "15"}},
     0},
    {codes::kPatchModule, "PatchChange.png", {{"ZeroBasedTextControl", "10"}}, 0},
    {codes::kFrequencyModule, "NoteFrequency.png", {}, FourCC("A4mg")},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::string directory = std::string(argv[1]) + "/";

  TemporiApp app;
  RunUntilIdle();
  BWindow* window = app.WindowAt(0);
  bool written = true;
  for (const auto& module : kModules) {
    window->PostMessage(module.code);
    for (const auto& [name, text] : module.entries) {
      auto* field = static_cast<BTextControl*>(window->FindView(name));
      field->SetText(text);
      field->Invoke();
    }
    if (module.then != 0) window->PostMessage(module.then);
    RunUntilIdle();
    written = WritePng(window, (directory + module.file).c_str()) && written;
  }
  app.PostMessage(B_ABOUT_REQUESTED);
  RunUntilIdle();
  written = WritePng(app.AboutWindow(), (directory + "About.png").c_str()) && written;
  if (!written) fprintf(stderr, "%s: could not write every picture into %s\n", argv[0], argv[1]);
  return written ? 0 : 1;
}
