/*
 * Drives the File Tempo Calc module through its window: audio is made in a temporary folder,
 * opened by a posted message, and the results are read back from the panel's views and from the
 * file itself. Reading, detection and writing run in the background, so a step posts a message,
 * runs the queue and then waits in WaitForDetection until Busy reports that the work has ended.
 * Tests that look at the state in between handle a single message instead. Others swap, lock or
 * half-write a file and check its bytes and attributes afterwards.
 */
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "audio/TempoTags.h"
#include "platform/app/AppDefs.h"
#include "platform/app/BackgroundJob.h"
#include "platform/app/Message.h"
#include "platform/interface/ListView.h"
#include "platform/interface/StatusBar.h"
#include "platform/interface/StringView.h"
#include "platform/storage/Entry.h"
#include "tests/fixtures/BeatAudio.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/window/WindowFixture.h"
#include "window/file_tempo/FileTempoColumns.h"

namespace fs = std::filesystem;

namespace {

// Busy compares the status line with these four texts exactly. If the panel's wording changes and
// these don't, the waits end early and the tests read unfinished results.
constexpr const char* kReading = "Reading the file...";
constexpr const char* kDetecting = "Detecting the tempo...";
constexpr const char* kWritingTag = "Writing the tag...";
constexpr const char* kWritingAttribute = "Writing the attribute...";
constexpr rgb_color kBlack = {0, 0, 0, 255};
constexpr rgb_color kRed = {200, 0, 0, 255};

// The window on File Tempo Calc, with files made for each test.
class FileTempoTest : public WindowFixture {
 protected:
  // The base fixture goes first, because the menu item is invoked on the window it provides. Every
  // test of this class therefore starts with the module already shown once.
  void SetUp() override {
    WindowFixture::SetUp();
    MenuItem("File Tempo Calc")->Invoke();
    RunUntilIdle();
  }

  // A missing view records a failure under its name and reads as empty, so the test goes on
  // without a null pointer. A check for "" can't pass unnoticed that way, as the failure stands.
  std::string Line(const char* name) const {
    auto* view = dynamic_cast<BStringView*>(window_->FindView(name));
    EXPECT_NE(view, nullptr) << name;
    return view != nullptr ? view->Text() : "";
  }
  // atof gives 0 for a text without a number, such as "---", so a comparison with an expected
  // tempo fails instead of throwing.
  float Value(const char* name) const { return float(std::atof(Text(name).c_str())); }
  // Returns when the message queue is empty, which does not mean that the work it started on
  // another thread is done. Callers that need the result wait for it separately.
  void Post(BMessage message) const {
    window_->PostMessage(&message);
    RunUntilIdle();
  }
  // Sends the button's command straight to the window, so the handling of the command is tested
  // and not the mouse press.
  void Click(const char* button) const {
    window_->PostMessage(ButtonCode(button));
    RunUntilIdle();
  }
  // Maps a view name to its command code. An unknown name fails the test and gives 0, so a new
  // button has to be entered here before Click or Write can use it.
  static uint32 ButtonCode(const char* button) {
    const struct {
      const char* name;
      uint32 code;
    } buttons[] = {{"FileTempoHalveButton", FourCC("fthv")},    {"FileTempoDoubleButton", FourCC("ftdb")},
                   {"FileTempoWriteTagButton", FourCC("ftwt")}, {"FileTempoWriteAttributeButton", FourCC("ftwa")},
                   {"FileTempoToLoopButton", FourCC("ftlp")},   {"FileTempoOpenButton", FourCC("ftop")}};
    for (const auto& b : buttons)
      if (std::string(b.name) == button) return b.code;
    ADD_FAILURE() << button;
    return 0;
  }
  // Builds a message that carries one file under "refs". The same layout serves the file panel's
  // answer and a drop on the window; the code alone tells them apart. The file must exist before
  // this is called.
  static BMessage WithFile(uint32 code, const std::string& path) {
    entry_ref ref;
    EXPECT_EQ(get_ref_for_path(path.c_str(), &ref), B_OK) << path;
    BMessage message(code);
    message.AddRef("refs", &ref);
    return message;
  }
  // Chosen in the module's own file panel, and the detection waited for.
  void Open(const std::string& path) const {
    Post(WithFile(FourCC("ftfl"), path));
    WaitForDetection();
  }
  // The panel works, or the list below it still reads a file (and holds it open).
  bool Busy() const {
    // The status line is looked at first and the list rows after it. Both are needed: the panel
    // may be finished while a row is still being read, and a test that then changed the file would
    // collide with that reading.
    std::string status = Line("FileTempoStatusString");
    if (status == kReading || status == kDetecting || status == kWritingTag || status == kWritingAttribute) return true;
    auto* list = dynamic_cast<BListView*>(window_->FindView("FileTempoList"));
    // A missing list counts as having no rows, so the status line alone decides then.
    for (int32 row = 0; list != nullptr && row < list->CountRows(); ++row)
      if (IsBeingRead(list->Text(row, kStateColumn))) return true;
    return false;
  }
  // Pressed, and the write waited for.
  void Write(const char* button) const {
    // Also fits a refused write: if no progress text is showing once the click has been handled,
    // the wait ends on its first check and the refusal is left in the status line.
    Click(button);
    WaitForDetection();
  }
  rgb_color StatusColor() const { return window_->FindView("FileTempoStatusString")->HighColor(); }
  // The reading, the detection and the writes run on threads of their own; their results come
  // as messages.
  void WaitForDetection() const {
    // The limit of 20 seconds turns work that hangs into a failed check below. The queue has to be
    // run in each round, since the status changes when a result message is handled; sleeping alone
    // would wait for nothing.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Busy() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      RunUntilIdle();
    }
    EXPECT_FALSE(Busy());
  }
  // The length is matched to the tempo so that the bars fill the file exactly. At 128 BPM four
  // bars are 16 beats of 60/128 s, which makes 7.5 s. A test with two files must give them
  // different names.
  std::string Loop(double tempo, double bars, const char* name = "loop.wav") const {
    std::string path = dir_.Path(name);
    EXPECT_TRUE(MakeBeatAudio(path, Beat::kDrums, tempo, BarsLength(tempo, bars)));
    return path;
  }

  TempDir dir_;
};

TEST_F(FileTempoTest, AFourBarLoopAt128ShowsItsFactsTempoAndLoopReading) {
  std::string path = Loop(128, 4, "four bars.wav");
  Open(path);
  EXPECT_EQ(Line("FileTempoNameString"), "four bars.wav");
  EXPECT_EQ(Line("FileTempoFormatString"), "WAV 16-bit PCM, 44100 Hz, Stereo");
  // 7.5 s at 44100 frames per second are 330750 frames.
  EXPECT_EQ(Line("FileTempoLengthString"), "330750 frames, 7.500 s");
  EXPECT_EQ(Line("FileTempoStatusString"), "");
  // The detected tempo is an estimate and gets one percent of leeway. The loop tempo follows from
  // bars and length, 16 beats * 60 / 7.5 s, and must be exact.
  EXPECT_NEAR(Value("FileTempoDetectedTextControl"), 128, 1.28);
  EXPECT_EQ(Text("FileTempoBarsTextControl"), "4");
  EXPECT_EQ(Text("FileTempoBpmTextControl"), "128.00");
  EXPECT_EQ(Line("FileTempoStoredString"), "Stored: none");
  auto* progress = dynamic_cast<BStatusBar*>(window_->FindView("FileTempoProgressBar"));
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->CurrentValue(), progress->MaxValue());
}

TEST_F(FileTempoTest, TheBarCountHalvingDoublingAndTheRangeMoveTheReading) {
  Open(Loop(128, 4));
  Enter("FileTempoBarsTextControl", "8");
  RunUntilIdle();
  // Eight bars in the same 7.5 s are 32 beats, so 32 * 60 / 7.5 = 256. The bar count changes the
  // reading and not the length.
  EXPECT_EQ(Text("FileTempoBpmTextControl"), "256.00");

  // Halving works on the detected tempo, and the bar count is fitted to it anew: 64 BPM over 7.5 s
  // are 8 beats, or 2 bars. The 8 typed before is not halved to 4.
  Click("FileTempoHalveButton");
  EXPECT_NEAR(Value("FileTempoDetectedTextControl"), 64, 0.64);
  EXPECT_EQ(Text("FileTempoBarsTextControl"), "2");
  EXPECT_EQ(Text("FileTempoBpmTextControl"), "64.00");
  // Two doublings take 64 to 256 BPM, which is 32 beats or 8 bars in 7.5 s.
  Click("FileTempoDoubleButton");
  Click("FileTempoDoubleButton");
  EXPECT_EQ(Text("FileTempoBarsTextControl"), "8");
  EXPECT_EQ(Text("FileTempoBpmTextControl"), "256.00");

  // A range of an octave below: the detected tempo is halved into it.
  Enter("FileTempoRangeLowTextControl", "40");
  // Of the octaves 256, 128, 64 and 32, the range from 40 to 79 holds just 64.
  Enter("FileTempoRangeHighTextControl", "79");
  RunUntilIdle();
  EXPECT_NEAR(Value("FileTempoDetectedTextControl"), 64, 0.64);
  EXPECT_EQ(Text("FileTempoBarsTextControl"), "2");

  // A tempo typed in stands as typed.
  Enter("FileTempoDetectedTextControl", "96");
  RunUntilIdle();
  // The text keeps its form without decimals, and 96 is not folded into the range of 40 to 79
  // still set. Over 7.5 s it makes 12 beats, or 3 bars.
  EXPECT_EQ(Text("FileTempoDetectedTextControl"), "96");
  EXPECT_EQ(Text("FileTempoBarsTextControl"), "3");
  EXPECT_EQ(Text("FileTempoBpmTextControl"), "96.00");
}

TEST_F(FileTempoTest, WriteAttributeStoresTheLoopTempoAsLoopSampleDoes) {
  std::string path = Loop(128, 2);
  // Taken before the file is opened, to show later that writing the attribute leaves the content
  // untouched byte for byte.
  std::string before = FileBytes(path);
  Open(path);
  // Differs from the 128 the loop would give, so the checks below prove that the typed loop tempo
  // is the one stored.
  Enter("FileTempoBpmTextControl", "127.5");
  Write("FileTempoWriteAttributeButton");
  EXPECT_EQ(RawAttribute(path, "user.BPM"), FloatBytes(127.5f));
  // The type lies in a companion attribute beside the value, and both must be written for the
  // entry to be complete.
  EXPECT_EQ(RawAttribute(path, "user.BPM.type"), "FLOT");
  EXPECT_EQ(Line("FileTempoStatusString"), "Attribute written: 127.50");
  EXPECT_EQ(Line("FileTempoStoredString"), "Stored: user.BPM 127.50");
  EXPECT_EQ(FileBytes(path), before);

  // Another file moved into its place is not written to.
  std::string other = Loop(90, 1, "other.wav");
  fs::rename(other, path);
  Write("FileTempoWriteAttributeButton");
  EXPECT_EQ(RawAttribute(path, "user.BPM"), "<none>");
  EXPECT_EQ(Line("FileTempoStatusString"), "Not written: file not found");
}

TEST_F(FileTempoTest, WriteTagPutsTheTempoIntoTheWavTagsAndKeepsTheAttribute) {
  std::string path = Loop(128, 4);
  Open(path);
  Write("FileTempoWriteAttributeButton");
  // The attribute is written first, so this also shows that rewriting the file for the tag does
  // not lose it.
  Write("FileTempoWriteTagButton");
  EXPECT_EQ(Line("FileTempoStatusString"), "Tag written: 128.00 (128 in the whole-number tag)");
  EXPECT_EQ(Line("FileTempoStoredString"), "Stored: user.BPM 128.00, ID3 TBPM 128.00, acid 128.00");
  EXPECT_EQ(RawAttribute(path, "user.BPM"), FloatBytes(128));
  // Written again, the tag is replaced rather than added.
  Enter("FileTempoBpmTextControl", "127.25");
  Write("FileTempoWriteTagButton");
  // The ID3 value is a whole number, so 127.25 becomes 127 there while the acid value keeps its
  // fraction. The attribute stays at 128.00, because the tag button doesn't touch it.
  EXPECT_EQ(Line("FileTempoStoredString"), "Stored: user.BPM 128.00, ID3 TBPM 127.00, acid 127.25");
}

// Progress and success in the panel's own black, refusals in red.
TEST_F(FileTempoTest, WritesRunOffTheWindowsThreadAndSayWhenDoneInTheRightColour) {
  std::string path = Loop(128, 4);
  Open(path);
  window_->PostMessage(ButtonCode("FileTempoWriteTagButton"));
  // Handles just the button's message. Running the queue until idle could also take in the
  // finished write, and the progress text would be gone before it is checked.
  ASSERT_TRUE(RunOneMessage());
  EXPECT_EQ(Line("FileTempoStatusString"), kWritingTag);
  EXPECT_EQ(StatusColor(), kBlack);
  WaitForDetection();
  EXPECT_EQ(Line("FileTempoStatusString"), "Tag written: 128.00 (128 in the whole-number tag)");
  EXPECT_EQ(StatusColor(), kBlack);

  window_->PostMessage(ButtonCode("FileTempoWriteAttributeButton"));
  ASSERT_TRUE(RunOneMessage());
  EXPECT_EQ(Line("FileTempoStatusString"), kWritingAttribute);
  WaitForDetection();
  EXPECT_EQ(Line("FileTempoStatusString"), "Attribute written: 128.00");
  EXPECT_EQ(StatusColor(), kBlack);

  // The permission is taken away after the file was opened, so the refusal has to come from the
  // write itself.
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  Write("FileTempoWriteTagButton");
  EXPECT_EQ(Line("FileTempoStatusString"), "Not written: file is read-only");
  EXPECT_EQ(StatusColor(), kRed);
  // A read-only file can still be opened, and opening it clears the refusal from the status line.
  Open(path);
  EXPECT_EQ(Line("FileTempoStatusString"), "");
}

// The file as it was, or as a write leaves it: the tags added after the old chunks.
bool OldOrWritten(const std::string& path, const std::string& before) {
  // The first 8 bytes are skipped because the RIFF header keeps the total size there, and it grows
  // with the added chunks. All old bytes after them must be found unchanged at the same place. The
  // old content must be at least 8 bytes long.
  std::string after = FileBytes(path);
  return after == before || (after.size() > before.size() && after.compare(8, before.size() - 8, before, 8) == 0);
}

// Looks for the marker anywhere in the name, which catches files such as
// ".loop.wav.tempori-journal". Subfolders are not searched.
std::vector<std::string> Leftovers(const std::string& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".tempori-") != std::string::npos) found.push_back(entry.path());
  return found;
}

// Another file opened, or the window closed, while a write runs: the write stops, and the file
// is the old or the new one, with nothing left beside it.
TEST_F(FileTempoTest, AWriteStopsWhenAnotherFileIsOpenedOrTheWindowCloses) {
  // 64 bars at 128 BPM last two minutes, which gives the write enough data to be still running
  // when the next file arrives.
  std::string first = Loop(128, 64, "long.wav");
  std::string second = Loop(128, 4, "second.wav");
  const std::string first_bytes = FileBytes(first);
  const std::string second_bytes = FileBytes(second);
  Open(first);
  window_->PostMessage(ButtonCode("FileTempoWriteTagButton"));
  // The write command is still in the queue here, so the second file is opened right behind it.
  Post(WithFile(FourCC("ftfl"), second));
  WaitForDetection();
  EXPECT_EQ(Line("FileTempoNameString"), "second.wav");
  // An empty line shows that no result of the first file's write is reported on the second.
  EXPECT_EQ(Line("FileTempoStatusString"), "");
  EXPECT_TRUE(OldOrWritten(first, first_bytes));
  EXPECT_TRUE(Leftovers(dir_.Path()).empty());

  window_->PostMessage(ButtonCode("FileTempoWriteTagButton"));
  // Makes sure the write has begun before the window is asked to close.
  ASSERT_TRUE(RunOneMessage());
  window_->PostMessage(B_QUIT_REQUESTED);
  RunUntilIdle();
  // From here on the window is gone, so the checks use the window list and the files and no longer
  // window_.
  EXPECT_TRUE(CalculatorWindows().empty());
  EXPECT_TRUE(Leftovers(dir_.Path()).empty());
  EXPECT_TRUE(OldOrWritten(second, second_bytes));
}

// A write killed after the file was written in place but before its journal went: opening the
// file puts the old content back before anything reads it.
TEST_F(FileTempoTest, AWriteCutShortIsUndoneWhenTheFileIsOpenedAgain) {
  std::string path = Loop(128, 4);
  Open(path);
  Write("FileTempoWriteTagButton");
  ASSERT_EQ(Line("FileTempoStatusString"), "Tag written: 128.00 (128 in the whole-number tag)");
  const std::string bytes = FileBytes(path);
  // Runs in a child process because the kill would otherwise end the test program. A return of 1
  // means the preparation failed, 2 that the write ran to its end; the expected result is the
  // negative signal number.
  int result = InChild([&] {
    platform::FileIdentity opened;
    entry_ref ref;
    if (platform::IdentifyFile(path, &opened) != B_OK || get_ref_for_path(path.c_str(), &ref) != B_OK) return 1;
    platform::TempoWriteControl control;
    control.stage = [](platform::RewriteStage stage) {
      // SIGKILL can't be caught and runs no destructors, so the journal stays on disk as it would
      // after a crash.
      if (stage == platform::RewriteStage::kFileWritten) raise(SIGKILL);
    };
    bool rounded = false;
    audio::WriteTempoTagsSafely(&ref, opened, 90, 0, &rounded, control);
    return 2;
  });
  ASSERT_EQ(result, -SIGKILL);
  // These two checks prove the starting point: the journal is there and the content has changed.
  // Without them the recovery could pass with nothing to undo.
  ASSERT_TRUE(fs::exists(dir_.Path(".loop.wav.tempori-journal")));
  ASSERT_FALSE(FileBytes(path) == bytes);
  Open(path);
  // The interrupted write was for 90 BPM, so 128.00 here shows that the content was restored
  // before the tags were read.
  EXPECT_EQ(Line("FileTempoStoredString"), "Stored: ID3 TBPM 128.00, acid 128.00");
  EXPECT_TRUE(FileBytes(path) == bytes);
  EXPECT_TRUE(Leftovers(dir_.Path()).empty());
}

TEST_F(FileTempoTest, ToLoopSampleImportsTheFileThereWithThisBarCount) {
  std::string path = Loop(128, 4, "to loop.wav");
  Open(path);
  Click("FileTempoToLoopButton");
  EXPECT_FALSE(window_->FindView("LoopDrawView")->IsHidden());
  EXPECT_TRUE(window_->FindView("FileTempoDrawView")->IsHidden());
  EXPECT_EQ(Text("LoopBarsTextControl"), "4");
  EXPECT_EQ(Text("LoopBpmTextControl"), "128.00");
  // The same 7.5 s as in this module, which shows them with three decimals as 7.500.
  EXPECT_EQ(Text("LoopSecondsTextControl"), "7.50");
  EXPECT_STREQ(window_->Title(), "to loop.wav");
}

TEST_F(FileTempoTest, AFileDroppedOnAnyModuleOpensHere) {
  std::string path = Loop(128, 2, "dropped.wav");
  MenuItem("Delay Calc")->Invoke();
  RunUntilIdle();
  // Posted while Delay Calc is showing, so the window itself has to switch to this module.
  Post(WithFile(B_SIMPLE_DATA, path));
  WaitForDetection();
  EXPECT_FALSE(window_->FindView("FileTempoDrawView")->IsHidden());
  EXPECT_TRUE(window_->FindView("DelayDrawView")->IsHidden());
  EXPECT_STREQ(window_->Title(), "Tempori - File Tempo");
  EXPECT_EQ(Line("FileTempoNameString"), "dropped.wav");
  EXPECT_EQ(Text("FileTempoBpmTextControl"), "128.00");
}

TEST_F(FileTempoTest, SilenceNoiseAndWhatIsNoAudioSaySo) {
  std::string silence = dir_.Path("silence.wav");
  ASSERT_TRUE(MakeBeatAudio(silence, Beat::kSilence, 120, 4));
  Open(silence);
  EXPECT_EQ(Line("FileTempoStatusString"), "No beat found");
  // The dashes say that detection ran and found nothing; a file that could not be read leaves the
  // field empty.
  EXPECT_EQ(Text("FileTempoDetectedTextControl"), "---");

  std::string text = dir_.Path("notes.wav");
  // The name ends in .wav but the content is plain text, so the refusal must rest on the content.
  WriteFile(text, "just some words, no audio at all\n");
  Open(text);
  EXPECT_EQ(Line("FileTempoStatusString"), "not an audio file");
  EXPECT_EQ(Line("FileTempoNameString"), "notes.wav");
  EXPECT_EQ(Line("FileTempoLengthString"), "");
  Write("FileTempoWriteTagButton");
  EXPECT_EQ(Line("FileTempoStatusString"), "No file to write to");
  Write("FileTempoWriteAttributeButton");
  EXPECT_EQ(Line("FileTempoStatusString"), "No file to write to");
  EXPECT_EQ(RawAttribute(text, "user.BPM"), "<none>");
}

// Without the media module no file can be read: the file is named, says so, and nothing is
// detected or written; with the module back the same file is read.
TEST_F(FileTempoTest, WithoutTheMediaModuleAFileSaysItIsNoAudioFile) {
  std::string path = Loop(128, 4);
  TempDir empty;
  // The folder is empty, so the path leads to no module and loading it fails.
  UseMediaModule(empty.Path("tempori_media.so").c_str());
  Open(path);
  EXPECT_EQ(Line("FileTempoNameString"), "loop.wav");
  EXPECT_EQ(Line("FileTempoStatusString"), "not an audio file");
  EXPECT_EQ(Line("FileTempoFormatString"), "");
  EXPECT_EQ(Line("FileTempoStoredString"), "");
  EXPECT_EQ(Text("FileTempoDetectedTextControl"), "");
  Write("FileTempoWriteTagButton");
  EXPECT_EQ(Line("FileTempoStatusString"), "No file to write to");
  UseMediaModule(TEMPORI_MEDIA_MODULE);
  Open(path);
  EXPECT_EQ(Line("FileTempoStatusString"), "");
  EXPECT_EQ(Text("FileTempoBpmTextControl"), "128.00");
}

TEST_F(FileTempoTest, AnotherFileOpenedDuringTheDetectionReplacesIt) {
  // 16 bars at 90 BPM last about 43 s, long enough for the detection to be overtaken. The tempos
  // differ so that a late result of the first file would show.
  std::string first = Loop(90, 16, "first.wav");
  std::string second = Loop(128, 4, "second.wav");
  Post(WithFile(FourCC("ftfl"), first));
  Open(second);
  EXPECT_EQ(Line("FileTempoNameString"), "second.wav");
  EXPECT_EQ(Text("FileTempoBpmTextControl"), "128.00");
  // Nothing of the first arrives later.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // The pause gives a late result time to be posted, and running the queue lets it reach the panel
  // before the check.
  RunUntilIdle();
  EXPECT_EQ(Text("FileTempoBpmTextControl"), "128.00");
}

TEST_F(FileTempoTest, AWindowClosedDuringTheDetectionGoesAtOnce) {
  BMessage chosen = WithFile(FourCC("ftfl"), Loop(90, 32, "long.wav"));
  window_->PostMessage(&chosen);
  ASSERT_TRUE(RunOneMessage());
  // Without this check the test could pass on a detection that had already ended before the window
  // closed.
  EXPECT_TRUE(Busy()) << Line("FileTempoStatusString");
  window_->PostMessage(B_QUIT_REQUESTED);
  RunUntilIdle();
  EXPECT_TRUE(CalculatorWindows().empty());
}

// The window's first view of the module starts from the file Loop/Sample imported last.
class FileTempoFirstShownTest : public WindowFixture {
 protected:
  // This fixture doesn't derive from FileTempoTest, whose set-up shows the module at once; here
  // the import must come before the first showing.
  TempDir dir_;
};

TEST_F(FileTempoFirstShownTest, TheModuleFirstShowsLoopSamplesLastImport) {
  std::string path = dir_.Path("imported.wav");
  ASSERT_TRUE(MakeBeatAudio(path, Beat::kDrums, 128, BarsLength(128, 2)));
  entry_ref ref;
  ASSERT_EQ(get_ref_for_path(path.c_str(), &ref), B_OK);
  BMessage chosen(FourCC("bopn"));
  chosen.AddRef("refs", &ref);
  window_->PostMessage(&chosen);
  // Loop/Sample reads its file on a thread of its own too.
  for (int wait = 0; wait < 2000 && BackgroundJob::Running() > 0; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    RunUntilIdle();
  }
  // The job may end just after the last round in the loop, so messages it left behind are handled
  // before the module is shown.
  RunUntilIdle();
  MenuItem("File Tempo Calc")->Invoke();
  RunUntilIdle();
  auto* name = dynamic_cast<BStringView*>(window_->FindView("FileTempoNameString"));
  ASSERT_NE(name, nullptr);
  EXPECT_STREQ(name->Text(), "imported.wav");
}

}  // namespace
