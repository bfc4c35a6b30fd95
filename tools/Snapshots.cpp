// Writes a PNG of every module's window and of the about box into a directory, so that anyone
// can look at the artwork without a display.
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "app/TemporiApp.h"
#include "platform/Testing.h"
#include "platform/app/AppDefs.h"
#include "views/AboutBoxWindow.h"
#include "window/MainMenuWindow.h"
#include "window/MessageCodes.h"

namespace {
const struct {
  uint32 code;
  const char* file;
} kModules[] = {
    {codes::kNoteLengthModule, "NoteLength.png"}, {codes::kLoopModule, "LoopSample.png"},
    {codes::kDelayModule, "Delay.png"},           {codes::kStretchModule, "TimeStretch.png"},
    {codes::kTimeCodeModule, "TimeCode.png"},     {codes::kPatchModule, "PatchChange.png"},
    {codes::kFrequencyModule, "NoteFrequency.png"},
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
    RunUntilIdle();
    written = WritePng(window, (directory + module.file).c_str()) && written;
  }
  app.PostMessage(B_ABOUT_REQUESTED);
  RunUntilIdle();
  written = WritePng(app.AboutWindow(), (directory + "About.png").c_str()) && written;
  if (!written) fprintf(stderr, "%s: could not write every picture into %s\n", argv[0], argv[1]);
  return written ? 0 : 1;
}
