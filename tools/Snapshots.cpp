// Writes a PNG of every module's window, with an example typed in, and of the about box into a
// directory, so that anyone can look at the artwork without a display.
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/TemporiApp.h"
#include "platform/app/AppDefs.h"
#include "platform/app/Message.h"
#include "platform/interface/ListView.h"
#include "platform/interface/StringView.h"
#include "platform/interface/TextControl.h"
#include "platform/storage/Entry.h"
#include "platform/testing/Testing.h"
#include "views/AboutBoxWindow.h"
#include "window/MainMenuWindow.h"
#include "window/MessageCodes.h"
#include "window/delay/DelayModule.h"
#include "window/file_tempo/FileTempoColumns.h"
#include "window/file_tempo/FileTempoModule.h"
#include "window/loop/LoopModule.h"
#include "window/note_frequency/NoteFrequencyModule.h"
#include "window/note_length/NoteLengthModule.h"
#include "window/patch_change/PatchChangeModule.h"
#include "window/stretch/StretchModule.h"
#include "window/time_code/TimeCodeModule.h"

namespace {

using Entries = std::vector<std::pair<const char*, const char*>>;

// Each row makes one picture: main posts the code, commits the entries from left to right and
// saves the window under the file name. An entry's first string must name a text control of that
// module.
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
     {{"Hour1TextControl", "1"},
      {"Minute1TextControl", "59"},
      {"Second1TextControl", "50"},
      {"Frame1TextControl", "20"},
      {"Second2TextControl", "15"},
      {"Frame2TextControl", "15"}},
     0},
    {codes::kPatchModule, "PatchChange.png", {{"BankMsbTextControl", "2"}, {"ZeroBasedTextControl", "10"}}, 0},
    {codes::kFrequencyModule, "NoteFrequency.png", {{"NoteFreqTextControl", "446"}}, 0},
};

// A drum loop of `bars` four-beat bars at `bpm` as a 16-bit mono WAV file: a kick on every beat.
bool WriteExampleLoop(const std::string& path, double bpm = 128, int bars = 4) {
  constexpr int kRate = 44100;
  const double kBeat = 60.0 / bpm;
  // Four beats to a bar, rounded to the nearest frame: 4 bars at 128 last 16 * 0.46875 = 7.5 s, or
  // 330750 frames, while 8 bars at 174 come to 486620.69 and become 486621.
  const auto frames = uint32_t(std::lround(4 * bars * kBeat * kRate));
  std::vector<int16_t> samples(frames);
  for (uint32_t i = 0; i < frames; ++i) {
    // Seconds since the last beat, so sine and decay both restart at every beat and each kick sets
    // in from zero.
    double in_beat = std::fmod(i / double(kRate), kBeat);
    // The decay leaves about 8% after 0.1 s and next to nothing by the following beat, even at 174
    // BPM. The factor 20000 keeps the product within 16 bits.
    samples[i] = int16_t(20000 * std::sin(2 * M_PI * 55 * in_beat) * std::exp(-25 * in_beat));
  }
  // WAV numbers are little-endian, so the lowest byte goes out first whatever the host's order:
  // 44100 becomes 44 AC 00 00 in hex.
  auto le = [](std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char(value >> (8 * i)));
  };
  std::ofstream out(path, std::ios::binary);
  out << "RIFF";
  // The RIFF size counts what follows this field: 36 bytes of headers and two per frame, 661536
  // for 330750 frames.
  le(out, 36 + frames * 2, 4);
  out << "WAVEfmt ";
  // In order: chunk size, PCM, one channel, frame rate, bytes per second, bytes per frame, bits
  // per sample. Another sample format must change the last four together with the sizes.
  le(out, 16, 4), le(out, 1, 2), le(out, 1, 2), le(out, kRate, 4), le(out, kRate * 2, 4), le(out, 2, 2), le(out, 16, 2);
  out << "data";
  le(out, frames * 2, 4);
  out.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(samples.size() * 2));
  return bool(out);
}

// File Tempo Calc with the example loop and two more in its list, once every tempo has been
// found; the example loop shows in the panel.
bool ShowExampleLoop(BWindow* window, const std::string& folder) {
  const struct {
    const char* name;
    double bpm;
    int bars;
  } loops[] = {{"four bars at 128.wav", 128, 4}, {"groove 96.wav", 96, 2}, {"break 174.wav", 174, 8}};
  // One message gathers all three files and is posted only after the loop, so a failed write or
  // lookup returns before the window hears of any.
  BMessage chosen(codes::kFileTempoFileChosen);
  for (const auto& loop : loops) {
    entry_ref ref;
    const std::string path = folder + "/" + loop.name;
    if (!WriteExampleLoop(path, loop.bpm, loop.bars) || get_ref_for_path(path.c_str(), &ref) != B_OK) return false;
    chosen.AddRef("refs", &ref);
  }
  window->PostMessage(&chosen);
  RunUntilIdle();
  auto* status = static_cast<BStringView*>(window->FindView("FileTempoStatusString"));
  auto* list = static_cast<BListView*>(window->FindView("FileTempoList"));
  // The status line and the list rows are both checked, as either may still report work. The two
  // texts must match the status line's wording exactly.
  auto busy = [&] {
    if (std::string(status->Text()) == "Reading the file..." || std::string(status->Text()) == "Detecting the tempo...")
      return true;
    for (int32 row = 0; row < list->CountRows(); ++row)
      if (IsBeingRead(list->Text(row, kStateColumn))) return true;
    return false;
  };
  // At most 2000 sleeps of 10 ms, some 20 seconds plus the event handling; RunUntilIdle lets the
  // window take in finished results between checks.
  for (int wait = 0; wait < 2000 && busy(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    RunUntilIdle();
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  // The final 0 keeps a platform the user has already set. Qt reads the variable when the
  // application starts, so this must precede TemporiApp.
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
    // Lets the posted and committed messages take effect before the window is painted into the
    // file.
    RunUntilIdle();
    // WritePng stands first so that an earlier failure doesn't skip this picture.
    written = WritePng(window, (directory + module.file).c_str()) && written;
  }
  window->PostMessage(codes::kFileTempoModule);
  std::string folder = (std::filesystem::temp_directory_path() / "tempori-example-XXXXXX").string();
  // mkdtemp replaces the X's inside the string itself, so folder then holds the real name.
  bool made = mkdtemp(folder.data()) != nullptr;
  written =
      made && ShowExampleLoop(window, folder) && WritePng(window, (directory + "FileTempo.png").c_str()) && written;
  // Only after the picture, since the window works from these files until then.
  std::filesystem::remove_all(folder);
  app.PostMessage(B_ABOUT_REQUESTED);
  RunUntilIdle();
  written = WritePng(app.AboutWindow(), (directory + "About.png").c_str()) && written;
  if (!written) fprintf(stderr, "%s: could not write every picture into %s\n", argv[0], argv[1]);
  return written ? 0 : 1;
}
