#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <regex>
#include <set>

#include "platform/app/AppDefs.h"
#include "platform/app/Message.h"
#include "platform/interface/MenuField.h"
#include "platform/interface/PopUpMenu.h"
#include "platform/interface/RadioButton.h"
#include "platform/interface/StringView.h"
#include "platform/kernel/OS.h"
#include "platform/storage/Entry.h"
#include "platform/storage/File.h"
#include "platform/support/TypeConstants.h"
#include "platform/testing/Testing.h"
#include "tests/fixtures/CraftedFiles.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/window/WindowFixture.h"

namespace fs = std::filesystem;

namespace {

constexpr bigtime_t kPause = 1'000'000;
constexpr const char* kNoFormat = "Error in GetFormatFileInfo!";
constexpr const char* kNoTrack = "NULL track";
constexpr const char* kBadTrack = "error initializing track!";
constexpr const char* kNoTempo = "no tempo to write";
constexpr const char* kLengthFields[] = {"LoopSamplesTextControl", "LoopBytesTextControl", "LoopSecondsTextControl"};

std::set<std::string> AttributeNames(const std::string& path) {
  char names[1024];
  ssize_t length = listxattr(path.c_str(), names, sizeof names);
  std::set<std::string> found;
  for (ssize_t at = 0; at < length; at += ssize_t(std::strlen(names + at)) + 1) found.insert(names + at);
  return found;
}

// Bytes that are no audio format's.
std::string Noise() {
  std::string noise(5000, '\0');
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = char(i * 7919 % 251);
  return noise;
}

// The window on its Loop/Sample module, on a clock the test moves over the import's pauses.
class AudioImportTest : public WindowFixture {
 protected:
  void SetUp() override {
    SetTestClock(1'000'000'000);
    WindowFixture::SetUp();
  }
  void TearDown() override {
    WindowFixture::TearDown();
    UseRealClock();
  }

  void ShowLoopModule() {
    MenuItem("Loop/Sample Calc")->Invoke();
    RunUntilIdle();
  }
  // The file panel's choice, as the panel sends it.
  void Choose(const std::string& path) const {
    entry_ref ref;
    ASSERT_EQ(get_ref_for_path(path.c_str(), &ref), B_OK) << path;
    BMessage chosen(FourCC("bopn"));
    chosen.AddRef("refs", &ref);
    window_->PostMessage(&chosen);
  }
  // The choice and the import's own steps, up to the messages it posts: the file is read off the
  // window's thread, and its facts come back as a message of their own.
  void ChooseAndRead(const std::string& path) const {
    Choose(path);
    ASSERT_TRUE(RunOneMessage());
    ASSERT_TRUE(RunOneMessage());
  }
  // The choice and every message it leads to.
  void Import(const std::string& path) const {
    Choose(path);
    RunUntilIdle();
  }
  void EndPause() const {
    AdvanceTestClock(kPause);
    RunUntilIdle();
  }
  void Post(uint32 code) const {
    window_->PostMessage(code);
    RunUntilIdle();
  }
  BStringView* StatusView(const char* name) const {
    auto* view = dynamic_cast<BStringView*>(window_->FindView(name));
    EXPECT_NE(view, nullptr) << name;
    return view;
  }
  std::string Status(const char* name) const { return StatusView(name)->Text(); }
  BRadioButton* Radio(const char* name) const { return dynamic_cast<BRadioButton*>(window_->FindView(name)); }
  BMenuField* RateField() const { return dynamic_cast<BMenuField*>(window_->FindView("LoopMenuField")); }
  std::vector<std::string> Lengths() const {
    std::vector<std::string> texts;
    for (const char* name : kLengthFields) texts.push_back(Text(name));
    return texts;
  }
  // The open-file dialog, when it is showing.
  static QFileDialog* ShownDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog != nullptr && dialog->isVisible()) return dialog;
    return nullptr;
  }
  static int DialogCount() {
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets()) count += qobject_cast<QFileDialog*>(widget) != nullptr;
    return count;
  }
  std::string CopyFixture(const std::string& fixture, const std::string& name) const {
    fs::copy_file(FixturePath(fixture), dir_.Path(name));
    return dir_.Path(name);
  }

  TempDir dir_;
};

TEST_F(AudioImportTest, ATwoSecondStereoWavGivesItsFactsAndTheLoopOfItsBars) {
  std::string path = dir_.Path("two seconds.wav");
  ASSERT_TRUE(MakeWav(path, 44100, 2));
  ShowLoopModule();
  const struct {
    const char* bars;
    const char* tempo;
  } cases[] = {{"1", "120.00"}, {"2", "240.00"}};
  for (const auto& c : cases) {
    Field("LoopBarsTextControl")->SetText(c.bars);
    // The import alone shows the file's own lengths, its header counted in the bytes.
    ChooseAndRead(path);
    EXPECT_EQ(Lengths(), (std::vector<std::string>{"88200", std::to_string(44 + 88200 * 4), "2.00"})) << c.bars;
    EXPECT_EQ(Text("LoopBpmTextControl"), c.tempo);
    RunUntilIdle();

    EXPECT_STREQ(window_->Title(), "two seconds.wav");
    EXPECT_EQ(Status("FileNameString"), "two seconds.wav");
    EXPECT_EQ(Status("TEST1"), "WAV 16-bit PCM");
    EXPECT_EQ(Status("TEST2"), "44100.00");
    EXPECT_EQ(Status("TEST3"), "byte-order: little-endian");
    EXPECT_EQ(Status("TEST5"), "Stereo");
    EXPECT_EQ(Status("ErrorString"), "");
    EXPECT_EQ(Text("LoopBpmTextControl"), c.tempo);
    EXPECT_EQ(Text("LoopBarsTextControl"), c.bars);
    // Recomputed from the tempo: the same length as B bars, now without the header.
    EXPECT_EQ(Lengths(), (std::vector<std::string>{"88200", "352800", "2.00"})) << c.bars;
    EXPECT_TRUE(RateField()->Menu()->FindItem("44.1 kHz")->IsMarked());
    EXPECT_STREQ(RateField()->MenuLabel(), "44.1 kHz");
    EXPECT_EQ(Radio("StereoRadio")->Value(), B_CONTROL_ON);
  }
}

// 0.1 s of every format; the frames are the file's own, before the recomputation replaces them.
TEST_F(AudioImportTest, EveryFormatShowsItsNameRateCodingAndExactFrames) {
  const struct {
    const char* fixture;
    const char* format;
    const char* rate;
    const char* coding;
    const char* channels;
    const char* frames;
  } cases[] = {
      {"wav-u8.wav", "WAV 8-bit PCM", "44100.00", "byte-order: undefined constant", "Stereo", "4410"},
      {"wav-s16.wav", "WAV 16-bit PCM", "44100.00", "byte-order: little-endian", "Stereo", "4410"},
      {"wav-s24.wav", "WAV 24-bit PCM", "44100.00", "byte-order: little-endian", "Stereo", "4410"},
      {"wav-s32.wav", "WAV 32-bit PCM", "44100.00", "byte-order: little-endian", "Stereo", "4410"},
      {"wav-f32.wav", "WAV 32-bit float", "44100.00", "byte-order: little-endian", "Stereo", "4410"},
      {"wav-mono.wav", "WAV 16-bit PCM", "44100.00", "byte-order: little-endian", "Mono", "4410"},
      {"wav-96k.wav", "WAV 16-bit PCM", "96000.00", "byte-order: little-endian", "Stereo", "9600"},
      {"aiff.aiff", "AIFF 16-bit PCM", "44100.00", "byte order: big-endian", "Stereo", "4410"},
      {"aifc-sowt.aiff", "AIFF-C 16-bit PCM", "44100.00", "byte-order: little-endian", "Stereo", "4410"},
      {"flac.flac", "FLAC", "44100.00", "98.72", "Stereo", "4410"},
      {"mp3-cbr128.mp3", "MP3", "44100.00", "128kbps", "Stereo", "4410"},
      {"mp3-cbr192.mp3", "MP3", "44100.00", "192.00", "Stereo", "4410"},
      {"mp3-vbr.mp3", "MP3", "44100.00", "89.36", "Stereo", "4410"},
      // The cover picture is a stream after the audio, and not the track taken.
      {"mp3-cover.mp3", "MP3", "44100.00", "128kbps", "Stereo", "4410"},
      {"vorbis.ogg", "Ogg Vorbis", "44100.00", "38.00", "Stereo", "4410"},
      {"opus.opus", "Ogg Opus", "48000.00", "161.28", "Stereo", "4800"},
      {"aac.m4a", "MPEG-4 AAC", "44100.00", "117.12", "Stereo", "4410"},
  };
  ShowLoopModule();
  for (const auto& c : cases) {
    ChooseAndRead(FixturePath(c.fixture));
    EXPECT_EQ(Text("LoopSamplesTextControl"), c.frames) << c.fixture;
    EXPECT_EQ(Text("LoopSecondsTextControl"), "0.10") << c.fixture;
    EXPECT_EQ(Text("LoopBytesTextControl"), std::to_string(fs::file_size(FixturePath(c.fixture)))) << c.fixture;
    RunUntilIdle();
    EXPECT_STREQ(window_->Title(), c.fixture);
    EXPECT_EQ(Status("TEST1"), c.format) << c.fixture;
    EXPECT_EQ(Status("TEST2"), c.rate) << c.fixture;
    EXPECT_EQ(Status("TEST3"), c.coding) << c.fixture;
    EXPECT_EQ(Status("TEST5"), c.channels) << c.fixture;
    EXPECT_EQ(Text("LoopBpmTextControl"), "2400.00") << c.fixture;
    EXPECT_EQ(Status("ErrorString"), "") << c.fixture;
  }
}

TEST_F(AudioImportTest, AListedRateIsSelectedForTheRecomputationAndAnotherKeepsTheSelection) {
  ShowLoopModule();
  Import(FixturePath("wav-96k.wav"));
  EXPECT_TRUE(RateField()->Menu()->FindItem("96 kHz")->IsMarked());
  EXPECT_STREQ(RateField()->MenuLabel(), "96 kHz");
  // 2400 BPM is 0.1 s a bar: 9600 frames at 96 kHz.
  EXPECT_EQ(Lengths(), (std::vector<std::string>{"9600", "38400", "0.10"}));
  Import(FixturePath("opus.opus"));
  EXPECT_STREQ(RateField()->MenuLabel(), "48 kHz");
  EXPECT_EQ(Lengths(), (std::vector<std::string>{"4800", "19200", "0.10"}));

  RateField()->Menu()->FindItem("22.05 kHz")->Invoke();
  RunUntilIdle();
  Import(FixturePath("wav-24k.wav"));
  EXPECT_EQ(Status("TEST2"), "24000.00");
  EXPECT_STREQ(RateField()->MenuLabel(), "22.05 kHz");
  EXPECT_TRUE(RateField()->Menu()->FindItem("22.05 kHz")->IsMarked());
  EXPECT_EQ(Lengths(), (std::vector<std::string>{"2205", "8820", "0.10"}));
}

TEST_F(AudioImportTest, TheFilesChannelsSetTheModeAndItsBytes) {
  ShowLoopModule();
  Radio("MonoRadio")->Invoke();
  RunUntilIdle();
  Import(FixturePath("wav-mono.wav"));
  EXPECT_EQ(Radio("MonoRadio")->Value(), B_CONTROL_ON);
  EXPECT_EQ(Radio("StereoRadio")->Value(), B_CONTROL_OFF);
  EXPECT_EQ(Status("TEST5"), "Mono");
  EXPECT_EQ(Lengths(), (std::vector<std::string>{"4410", "8820", "0.10"}));

  Import(FixturePath("flac.flac"));
  EXPECT_EQ(Radio("StereoRadio")->Value(), B_CONTROL_ON);
  EXPECT_EQ(Radio("MonoRadio")->Value(), B_CONTROL_OFF);
  EXPECT_EQ(Status("TEST5"), "Stereo");
  EXPECT_EQ(Lengths(), (std::vector<std::string>{"4410", "17640", "0.10"}));

  Import(FixturePath("wav-mono.wav"));
  EXPECT_EQ(Radio("MonoRadio")->Value(), B_CONTROL_ON);
  EXPECT_EQ(Lengths(), (std::vector<std::string>{"4410", "8820", "0.10"}));
}

TEST_F(AudioImportTest, MoreThanTwoChannelsKeepTheModeAndTheFilesOwnLengths) {
  std::string path = dir_.Path("surround.wav");
  ASSERT_TRUE(RunFfmpeg({"-f", "lavfi", "-i", "sine=sample_rate=48000:duration=0.1", "-af", "pan=5.1|c0=c0|c1=c0",
                         "-c:a", "pcm_s16le", "-map_metadata", "-1", "-fflags", "+bitexact", path}));
  ShowLoopModule();
  Import(FixturePath("wav-mono.wav"));
  Import(path);
  EXPECT_EQ(Status("TEST5"), "6 channels");
  EXPECT_STREQ(RateField()->MenuLabel(), "48 kHz");
  EXPECT_EQ(Radio("MonoRadio")->Value(), B_CONTROL_ON);
  EXPECT_EQ(Lengths(), (std::vector<std::string>{"4800", std::to_string(fs::file_size(path)), "0.10"}));
  EXPECT_EQ(Text("LoopBpmTextControl"), "2400.00");
}

// Sizes and frame counts beyond 32 bits show in full.
TEST_F(AudioImportTest, AHugeFileShowsItsWholeSizeAndFrameCount) {
  std::string path = dir_.Path("five billion frames.wav");
  ASSERT_TRUE(MakeSparseWav(path, 5'000'000'000));
  ShowLoopModule();
  ChooseAndRead(path);
  EXPECT_EQ(Lengths(), (std::vector<std::string>{"5000000000", "5000000080", "625000.00"}));
  EXPECT_EQ(Status("TEST2"), "8000.00");
  EXPECT_STREQ(RateField()->MenuLabel(), "8 kHz");
}

TEST_F(AudioImportTest, WhatIsNotAudioShowsBothErrorsEachForItsPauseAndEnds) {
  WriteFile(dir_.Path("noise.mp3"), Noise());
  WriteFile(dir_.Path("empty.wav"), "");
  WriteFile(dir_.Path("notes.txt"), "Verse at 120, chorus at 128.\n");
  WriteFile(dir_.Path("cut.wav"), FileBytes(FixturePath("wav-s16.wav")).substr(0, 40));
  ASSERT_EQ(mkfifo(dir_.Path("pipe.wav").c_str(), 0600), 0);
  fs::create_directory(dir_.Path("folder.wav"));

  ShowLoopModule();
  Import(FixturePath("wav-s16.wav"));
  const std::vector<std::string> good_lengths = Lengths();
  for (const char* name : {"noise.mp3", "empty.wav", "notes.txt", "cut.wav", "pipe.wav", "folder.wav", "gone.wav"}) {
    Import(dir_.Path(name));
    EXPECT_STREQ(window_->Title(), name);
    EXPECT_EQ(Status("FileNameString"), name);
    EXPECT_EQ(Status("ErrorString"), kNoFormat) << name;
    // The window is not asleep: the import waits while the clock stands still.
    AdvanceTestClock(kPause - 1);
    RunUntilIdle();
    EXPECT_EQ(Status("ErrorString"), kNoFormat) << name;
    AdvanceTestClock(1);
    RunUntilIdle();
    EXPECT_EQ(Status("ErrorString"), kNoTrack) << name;
    EndPause();
    // What the import had not reached is the earlier file's.
    EXPECT_EQ(Status("TEST1"), "WAV 16-bit PCM") << name;
    EXPECT_EQ(Status("TEST3"), "byte-order: little-endian") << name;
    EXPECT_EQ(Lengths(), good_lengths) << name;
    EXPECT_EQ(Text("LoopBpmTextControl"), "2400.00") << name;
  }
  // The next import starts with a clean error line.
  Import(FixturePath("wav-s16.wav"));
  EXPECT_EQ(Status("ErrorString"), "");
}

// The media module is opened on the first import; without it every file fails as unreadable,
// and the window goes on working.
TEST_F(AudioImportTest, WithoutTheMediaModuleAnImportShowsBothErrors) {
  TempDir empty;
  UseMediaModule(empty.Path("tempori_media.so").c_str());
  ShowLoopModule();
  Import(FixturePath("wav-s16.wav"));
  EXPECT_EQ(Status("ErrorString"), kNoFormat);
  AdvanceTestClock(kPause);
  RunUntilIdle();
  EXPECT_EQ(Status("ErrorString"), kNoTrack);
  EndPause();
  UseMediaModule(TEMPORI_MEDIA_MODULE);
  Import(FixturePath("wav-s16.wav"));
  EXPECT_EQ(Status("ErrorString"), "");
  EXPECT_EQ(Status("TEST1"), "WAV 16-bit PCM");
}

TEST_F(AudioImportTest, ATrackThatCannotBeReadShowsItsErrorAndEndsTheImport) {
  std::string bytes = FileBytes(FixturePath("wav-s16.wav"));
  // The coding tag of the format chunk, set to one no decoder knows.
  bytes[20] = 0x34;
  bytes[21] = 0x12;
  WriteFile(dir_.Path("unknown coding.wav"), bytes);
  ShowLoopModule();
  Import(FixturePath("mp3-cbr192.mp3"));
  Import(dir_.Path("unknown coding.wav"));
  EXPECT_EQ(Status("TEST1"), "WAV (unknown coding)");
  EXPECT_EQ(Status("ErrorString"), kBadTrack);
  EndPause();
  EXPECT_EQ(Status("ErrorString"), kBadTrack);
  EXPECT_EQ(Status("TEST3"), "192.00");
  EXPECT_EQ(Text("LoopSamplesTextControl"), "4410");
}

// The choice names a path: the import reads whatever is there when it runs.
TEST_F(AudioImportTest, AFileDeletedAfterItWasChosenShowsBothErrorsAndLeavesNothingBehind) {
  std::string earlier = CopyFixture("wav-s16.wav", "earlier.wav");
  std::string path = CopyFixture("wav-mono.wav", "take.wav");
  ShowLoopModule();
  Import(earlier);
  const std::vector<std::string> earlier_lengths = Lengths();
  Choose(path);
  fs::remove(path);
  RunUntilIdle();
  EXPECT_STREQ(window_->Title(), "take.wav");
  EXPECT_EQ(Status("ErrorString"), kNoFormat);
  EndPause();
  EXPECT_EQ(Status("ErrorString"), kNoTrack);
  EndPause();
  EXPECT_EQ(Status("TEST5"), "Stereo");
  EXPECT_EQ(Lengths(), earlier_lengths);
  Post(FourCC("bpma"));
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(RawAttribute(earlier, "user.BPM"), "<none>");
}

TEST_F(AudioImportTest, AFileReplacedAfterItWasChosenIsReadAsItIsNowAndLeftAsItIs) {
  WriteFile(dir_.Path("noise"), Noise());
  const struct {
    std::string replacement;
    const char* error;
    const char* rate;
  } cases[] = {{FixturePath("wav-24k.wav"), "", "24000.00"}, {dir_.Path("noise"), kNoFormat, "44100.00"}};
  ShowLoopModule();
  for (const auto& c : cases) {
    Import(FixturePath("wav-s16.wav"));
    std::string path = CopyFixture("wav-mono.wav", "take.wav");
    std::string replacement = dir_.Path("replacement");
    fs::copy_file(c.replacement, replacement);
    const std::string bytes = FileBytes(replacement);
    Choose(path);
    fs::rename(replacement, path);
    RunUntilIdle();
    EXPECT_EQ(Status("ErrorString"), c.error) << c.replacement;
    EXPECT_EQ(Status("TEST2"), c.rate) << c.replacement;
    EndPause();
    EndPause();
    EXPECT_EQ(FileBytes(path), bytes) << c.replacement;
    EXPECT_EQ(AttributeNames(path), std::set<std::string>{}) << c.replacement;
    fs::remove(path);
  }
}

// The import goes on with the file it opened; the one put in its place is not touched.
TEST_F(AudioImportTest, AFileReplacedDuringThePauseEndsTheImportAndLeavesTheNewFileAlone) {
  WriteFile(dir_.Path("take.wav"), "not audio at all");
  std::string replacement = CopyFixture("wav-mono.wav", "replacement.wav");
  const std::string bytes = FileBytes(replacement);
  ShowLoopModule();
  Import(dir_.Path("take.wav"));
  EXPECT_EQ(Status("ErrorString"), kNoFormat);
  fs::rename(replacement, dir_.Path("take.wav"));
  EndPause();
  EXPECT_EQ(Status("ErrorString"), kNoTrack);
  EndPause();
  Post(FourCC("bpma"));
  EXPECT_EQ(FileBytes(dir_.Path("take.wav")), bytes);
  EXPECT_EQ(AttributeNames(dir_.Path("take.wav")), std::set<std::string>{});
  // The window goes on: imported now, the new file is read.
  Import(dir_.Path("take.wav"));
  EXPECT_EQ(Status("ErrorString"), "");
  EXPECT_EQ(Status("TEST5"), "Mono");
}

// The tempo belongs to the file that was imported: a file put in its place afterwards gets none.
TEST_F(AudioImportTest, AFileReplacedAfterTheImportGetsNoAttribute) {
  std::string path = CopyFixture("wav-s16.wav", "take.wav");
  std::string replacement = CopyFixture("wav-mono.wav", "replacement.wav");
  const std::string bytes = FileBytes(replacement);
  ShowLoopModule();
  Import(path);
  fs::rename(replacement, path);
  Post(FourCC("bpma"));
  EXPECT_EQ(Status("ErrorString"), "file not found");
  EXPECT_EQ(FileBytes(path), bytes);
  EXPECT_EQ(AttributeNames(path), std::set<std::string>{});
}

TEST_F(AudioImportTest, TheErrorTextIsDrawnDuringThePause) {
  WriteFile(dir_.Path("empty.wav"), "");
  ShowLoopModule();
  Import(dir_.Path("empty.wav"));
  QImage shot = WidgetOf(window_)->grab().toImage();
  // The error line, in the window's coordinates: below the menu bar, on the panel.
  BRect frame = window_->FindView("ErrorString")->Frame();
  int red = 0;
  for (int y = int(frame.top) + 19; y <= int(frame.bottom) + 19; ++y)
    for (int x = int(frame.left); x <= int(frame.right); ++x)
      if (shot.pixelColor(x, y) == QColor(200, 0, 0)) ++red;
  EXPECT_GT(red, 20);
}

TEST_F(AudioImportTest, MessagesDuringAPauseWaitAndThenRunInTheirOrder) {
  WriteFile(dir_.Path("empty.wav"), "");
  ShowLoopModule();
  Import(dir_.Path("empty.wav"));
  Post(FourCC("dely"));
  Choose(FixturePath("wav-mono.wav"));
  Post(FourCC("code"));
  EXPECT_STREQ(window_->Title(), "empty.wav");
  EXPECT_FALSE(window_->FindView("LoopDrawView")->IsHidden());
  EndPause();
  EXPECT_EQ(Status("ErrorString"), kNoTrack);
  EXPECT_STREQ(window_->Title(), "empty.wav");
  EndPause();
  // The switch to Delay, the import, then the switch to Time Code.
  EXPECT_STREQ(window_->Title(), "Tempori - Time Code");
  EXPECT_FALSE(window_->FindView("CodeDrawView")->IsHidden());
  EXPECT_TRUE(window_->FindView("DelayDrawView")->IsHidden());
  EXPECT_EQ(Status("FileNameString"), "wav-mono.wav");
  EXPECT_EQ(Status("TEST5"), "Mono");
  EXPECT_EQ(Status("ErrorString"), "");
}

TEST_F(AudioImportTest, AHeldImportThatPausesHoldsTheMessagesAfterIt) {
  WriteFile(dir_.Path("empty.wav"), "");
  ShowLoopModule();
  Import(dir_.Path("empty.wav"));
  Choose(dir_.Path("empty.wav"));
  Post(FourCC("code"));
  EndPause();
  EndPause();
  // The held import is in its first pause; the switch still waits.
  EXPECT_EQ(Status("ErrorString"), kNoFormat);
  EXPECT_STREQ(window_->Title(), "empty.wav");
  EndPause();
  EndPause();
  EXPECT_STREQ(window_->Title(), "Tempori - Time Code");
}

TEST_F(AudioImportTest, AWindowClosedDuringAPauseGoesAtOnce) {
  WriteFile(dir_.Path("empty.wav"), "");
  ShowLoopModule();
  Import(dir_.Path("empty.wav"));
  Post(FourCC("flnw"));
  window_->PostMessage(B_QUIT_REQUESTED);
  RunUntilIdle();
  EXPECT_EQ(CalculatorWindows().size(), 0u);
  EndPause();
  EndPause();
  // The new window was asked for during the pause, and went with it.
  EXPECT_EQ(CalculatorWindows().size(), 0u);
}

TEST_F(AudioImportTest, TheTempoIsWrittenAsTheBpmAttributeAndNothingElseChanges) {
  std::string path = CopyFixture("wav-s16.wav", "it's a \"take\" – Übung 1.wav");
  std::string before = FileBytes(path);
  fs::file_time_type modified = fs::last_write_time(path);
  ShowLoopModule();
  Import(path);
  EXPECT_STREQ(window_->Title(), "it's a \"take\" – Übung 1.wav");
  Post(FourCC("bpma"));
  EXPECT_EQ(RawAttribute(path, "user.BPM"), FloatBytes(2400));
  EXPECT_EQ(RawAttribute(path, "user.BPM.type"), "FLOT");
  entry_ref ref;
  ASSERT_EQ(get_ref_for_path(path.c_str(), &ref), B_OK);
  float read = 0;
  EXPECT_EQ(BFile(&ref, B_READ_ONLY).ReadAttr("BPM", B_FLOAT_TYPE, 0, &read, sizeof read), 4);
  EXPECT_EQ(read, 2400.0f);

  // Whatever the field shows when the button is pressed: typed, then doubled by a bar more.
  Enter("LoopBpmTextControl", "133.3");
  RunUntilIdle();
  Post(FourCC("bpma"));
  EXPECT_EQ(RawAttribute(path, "user.BPM"), FloatBytes(133.3f));
  Post(FourCC("lbup"));
  Post(FourCC("bpma"));
  EXPECT_EQ(RawAttribute(path, "user.BPM"), FloatBytes(266.6f));
  EXPECT_EQ(Status("ErrorString"), "");

  EXPECT_EQ(FileBytes(path), before);
  EXPECT_EQ(fs::last_write_time(path), modified);
  EXPECT_EQ(AttributeNames(path), (std::set<std::string>{"user.BPM", "user.BPM.type"}));
}

TEST_F(AudioImportTest, WithoutAnImportedFileTheButtonWritesNothing) {
  std::string path = CopyFixture("wav-s16.wav", "take.wav");
  ShowLoopModule();
  Enter("LoopBpmTextControl", "120");
  RunUntilIdle();
  Post(FourCC("bpma"));
  EXPECT_EQ(Status("ErrorString"), "");
  EXPECT_EQ(Text("LoopBpmTextControl"), "120");

  // After a file that did not import, the one before is not written to either.
  Import(path);
  WriteFile(dir_.Path("empty.wav"), "");
  Import(dir_.Path("empty.wav"));
  EndPause();
  EndPause();
  Post(FourCC("bpma"));
  EXPECT_EQ(RawAttribute(path, "user.BPM"), "<none>");
  EXPECT_EQ(Status("ErrorString"), kNoTrack);
}

TEST_F(AudioImportTest, ARefusedWriteShowsWhy) {
  ShowLoopModule();
  std::string path = CopyFixture("wav-s16.wav", "take.wav");
  Import(path);
  fs::permissions(dir_.Path(), fs::perms(0755));
  fs::permissions(path, fs::perms(0444));
  {
    AsUnprivilegedUser user;
    Post(FourCC("bpma"));
  }
  EXPECT_EQ(Status("ErrorString"), "file is read-only");
  EXPECT_EQ(RawAttribute(path, "user.BPM"), "<none>");
  // Allowed again, the next write succeeds and the reason goes.
  Post(FourCC("bpma"));
  EXPECT_EQ(Status("ErrorString"), "");
  EXPECT_EQ(RawAttribute(path, "user.BPM"), FloatBytes(2400));

  fs::remove(path);
  Post(FourCC("bpma"));
  EXPECT_EQ(Status("ErrorString"), "file not found");
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(AudioImportTest, TheErrorLineHasItsLookAndHoldsEveryTextWhole) {
  BStringView* line = StatusView("ErrorString");
  BFont font;
  line->GetFont(&font);
  EXPECT_EQ(font.Size(), 12);
  EXPECT_FALSE(font.IsBold());
  EXPECT_EQ(line->HighColor(), (rgb_color{200, 0, 0, 255}));
  EXPECT_EQ(line->Alignment(), B_ALIGN_LEFT);
  EXPECT_STREQ(line->Text(), "");
  for (const char* text :
       {kNoFormat, kNoTrack, kBadTrack, kNoTempo, "reading the file...", "unknown media format type",
        "disk keeps no attributes", "file is read-only", "file not found", "read or write error", "disk is full"})
    EXPECT_LE(line->StringWidth(text), line->Bounds().Width() + 1) << text;
}

TEST_F(AudioImportTest, OpenAudioFileSwitchesToTheModuleAndOpensThePanel) {
  // The dialog is made when it is first wanted, not with the window.
  EXPECT_EQ(DialogCount(), 0);
  ASSERT_EQ(ShownDialog(), nullptr);
  MenuItem("Open Audio File")->Invoke();
  RunUntilIdle();
  EXPECT_STREQ(window_->Title(), "Tempori - Loop/Sample");
  EXPECT_EQ(window_->Bounds(), BRect(0, 0, 382, 320));
  EXPECT_FALSE(window_->FindView("LoopDrawView")->IsHidden());
  EXPECT_TRUE(window_->FindView("NoteLengthDrawView")->IsHidden());
  // A posted switch leaves the menu's mark where it was.
  EXPECT_TRUE(MenuItem("Note Length Calc")->IsMarked());
  ASSERT_NE(ShownDialog(), nullptr);
  ShownDialog()->hide();

  // On the module already, nothing is switched: the imported file's name stays the title.
  Import(FixturePath("wav-s16.wav"));
  Post(FourCC("fopn"));
  EXPECT_STREQ(window_->Title(), "wav-s16.wav");
  EXPECT_NE(ShownDialog(), nullptr);
  ShownDialog()->hide();
}

TEST_F(AudioImportTest, TheImportButtonOnlyOpensThePanel) {
  ShowLoopModule();
  QTest::mouseClick(WidgetOf(window_->FindView("ImportButton")), Qt::LeftButton);
  RunUntilIdle();
  ASSERT_NE(ShownDialog(), nullptr);
  ShownDialog()->hide();
  MenuItem("Note Length Calc")->Invoke();
  Post(FourCC("impo"));
  EXPECT_STREQ(window_->Title(), "Tempori - Note Length");
  EXPECT_NE(ShownDialog(), nullptr);
  ShownDialog()->hide();
}

TEST_F(AudioImportTest, TheFileChosenInThePanelIsImportedByItsWindow) {
  std::string path = CopyFixture("aiff.aiff", "take one.aiff");
  ShowLoopModule();
  Post(FourCC("impo"));
  QFileDialog* dialog = ShownDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->setDirectory(QString::fromStdString(dir_.Path()));
  auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(name, nullptr);
  name->setText("take one.aiff");
  QTest::keyClick(name, Qt::Key_Return);
  RunUntilIdle();
  EXPECT_EQ(ShownDialog(), nullptr);
  EXPECT_STREQ(window_->Title(), "take one.aiff");
  EXPECT_EQ(Status("TEST3"), "byte order: big-endian");
}

// Whatever a file's header claims, the panel shows a count, a length and a tempo that are not
// negative, no more frames than the file's bytes could code, and each import ends promptly.
TEST_F(AudioImportTest, CraftedFilesShowNoNegativeOrAbsurdValue) {
  const std::regex number("[0-9]+(\\.[0-9][0-9])?");
  ShowLoopModule();
  for (const CraftedFile& file : CraftedFiles()) {
    const std::string path = dir_.Path(file.name);
    WriteFile(path, file.bytes);
    const auto start = std::chrono::steady_clock::now();
    Choose(path);
    RunUntilIdle();
    EndPause();
    EndPause();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << file.name;
    EXPECT_STREQ(window_->Title(), file.name.c_str());
    for (const char* name :
         {"LoopSamplesTextControl", "LoopBytesTextControl", "LoopSecondsTextControl", "LoopBpmTextControl"}) {
      const std::string text = Text(name);
      EXPECT_TRUE(text.empty() || text == "---" || std::regex_match(text, number))
          << file.name << " " << name << ": " << text;
    }
    const std::string samples = Text("LoopSamplesTextControl");
    if (std::regex_match(samples, number)) {
      EXPECT_LE(std::stod(samples), double(file.bytes.size()) * 8192) << file.name;
    }
    const std::string rate = Status("TEST2");
    EXPECT_TRUE(rate == " " || (std::regex_match(rate, number) && std::stod(rate) > 0 && std::stod(rate) < 1e7))
        << file.name << ": " << rate;
  }
}

// The tempo that decides a loop's length: one bar of a 2.000 s file is 120 BPM in any container
// whose length is exact (the encoder's delay and padding not counted where it records them).
TEST_F(AudioImportTest, TwoSecondFilesInEveryContainerGive120Bpm) {
  const struct {
    const char* name;
    std::vector<std::string> coding;
  } cases[] = {
      {"pcm.wav", {"-c:a", "pcm_s16le"}},    {"pcm.aiff", {"-c:a", "pcm_s16be"}},
      {"flac.flac", {"-c:a", "flac"}},       {"mp3.mp3", {"-c:a", "libmp3lame"}},
      {"vorbis.ogg", {"-c:a", "libvorbis"}}, {"opus.opus", {"-c:a", "libopus"}},
      {"flac.oga", {"-c:a", "flac"}},        {"aac.m4a", {"-c:a", "aac"}},
      {"alac.m4a", {"-c:a", "alac"}},        {"opus.mp4", {"-c:a", "libopus"}},
      {"pcm.mka", {"-c:a", "pcm_s16le"}},    {"flac.mka", {"-c:a", "flac"}},
      {"opus.mka", {"-c:a", "libopus"}},     {"opus.webm", {"-c:a", "libopus"}},
      {"alac.caf", {"-c:a", "alac"}},        {"pcm.caf", {"-c:a", "pcm_s16le"}},
      {"vorbis.mka", {"-c:a", "libvorbis"}}, {"vorbis.webm", {"-c:a", "libvorbis"}},
  };
  ShowLoopModule();
  for (const auto& c : cases) {
    // Opus decodes at 48 kHz; the others run at 44.1 kHz, where a millisecond of a container's
    // clock is no whole number of frames.
    const int rate = std::string(c.name).find("opus") != std::string::npos ? 48000 : 44100;
    const std::string path = dir_.Path(std::to_string(rate) + "-" + c.name);
    std::vector<std::string> arguments = {
        "-f", "lavfi", "-i", "sine=sample_rate=" + std::to_string(rate) + ":duration=2", "-ac", "2"};
    arguments.insert(arguments.end(), c.coding.begin(), c.coding.end());
    arguments.push_back(path);
    ASSERT_TRUE(RunFfmpeg(arguments)) << path;
    ChooseAndRead(path);
    EXPECT_EQ(Text("LoopSecondsTextControl"), "2.00") << path;
    EXPECT_EQ(Text("LoopSamplesTextControl"), std::to_string(2 * rate)) << path;
    EXPECT_EQ(Text("LoopBpmTextControl"), "120.00") << path;
    RunUntilIdle();
    EXPECT_EQ(Status("ErrorString"), "") << path;
  }
}

// An ASF file records neither the WMA encoder's delay nor its padding, and the encoder leaves out
// the tail of the last frame: the import shows what decoding gives, a little less than 2.000 s.
TEST_F(AudioImportTest, ATwoSecondWmaFileShowsWhatDecodingGives) {
  const std::string path = dir_.Path("wma.wma");
  const std::string decoded = path + ".raw";
  ASSERT_TRUE(RunFfmpeg({"-f", "lavfi", "-i", "sine=sample_rate=44100:duration=2", "-ac", "2", "-c:a", "wmav2", path}));
  ASSERT_TRUE(RunFfmpeg({"-i", path, "-f", "s16le", decoded}));
  ShowLoopModule();
  ChooseAndRead(path);
  EXPECT_EQ(Text("LoopSamplesTextControl"), std::to_string(FileBytes(decoded).size() / 4));
  EXPECT_EQ(Text("LoopSamplesTextControl"), "88064");
  EXPECT_EQ(Text("LoopBpmTextControl"), "120.19");
}

// A stored tempo is worth more than a field without one: the write refuses, says why, and the
// attribute stays as it was.
TEST_F(AudioImportTest, AWriteWithoutATempoLeavesTheStoredOne) {
  // The header of a WAV file, and no frames.
  const std::string path = dir_.Path("no frames.wav");
  WriteFile(path, FileBytes(FixturePath("wav-s16.wav")).substr(0, 44));
  std::string bytes = FileBytes(path);
  ASSERT_EQ(bytes.substr(36, 4), "data");
  bytes.replace(40, 4, std::string(4, '\0'));
  WriteFile(path, bytes);
  ASSERT_EQ(setxattr(path.c_str(), "user.BPM", FloatBytes(123).data(), 4, 0), 0);
  ASSERT_EQ(setxattr(path.c_str(), "user.BPM.type", "FLOT", 4, 0), 0);
  ShowLoopModule();
  Import(path);
  EXPECT_EQ(Text("LoopBpmTextControl"), "---");
  Post(FourCC("bpma"));
  EXPECT_EQ(Status("ErrorString"), kNoTempo);
  EXPECT_EQ(RawAttribute(path, "user.BPM"), FloatBytes(123));
  for (const char* typed : {"nan", "inf", "-inf", "1e400", "abc", "-5", "0", "", "---"}) {
    Enter("LoopBpmTextControl", typed);
    RunUntilIdle();
    Post(FourCC("bpma"));
    EXPECT_EQ(Status("ErrorString"), kNoTempo) << typed;
    EXPECT_EQ(RawAttribute(path, "user.BPM"), FloatBytes(123)) << typed;
  }
  // Not even typed without Enter.
  Field("LoopBpmTextControl")->SetText("nan");
  Post(FourCC("bpma"));
  EXPECT_EQ(RawAttribute(path, "user.BPM"), FloatBytes(123));
  // A tempo is written, and the reason goes.
  Enter("LoopBpmTextControl", "98.5");
  RunUntilIdle();
  Post(FourCC("bpma"));
  EXPECT_EQ(Status("ErrorString"), "");
  EXPECT_EQ(RawAttribute(path, "user.BPM"), FloatBytes(98.5f));
}

// A new choice ends the reading of the one before: only the new file shows.
TEST_F(AudioImportTest, ANewChoiceWhileAFileIsReadTakesItsPlace) {
  ShowLoopModule();
  Choose(FixturePath("wav-s16.wav"));
  ASSERT_TRUE(RunOneMessage());
  Post(FourCC("dely"));
  Choose(FixturePath("wav-mono.wav"));
  RunUntilIdle();
  EXPECT_EQ(Status("FileNameString"), "wav-mono.wav");
  EXPECT_EQ(Status("TEST5"), "Mono");
  EXPECT_EQ(Status("ErrorString"), "");
  // The switch came between the two choices, and was carried out between them.
  EXPECT_FALSE(window_->FindView("DelayDrawView")->IsHidden());
  EXPECT_STREQ(window_->Title(), "wav-mono.wav");
}

// On the real clock: files that never end or hold nothing but zeros are refused in moments, and
// the window's event loop keeps turning meanwhile.
class ImportResponsivenessTest : public WindowFixture {
 protected:
  // Runs the event loop until the error line shows TEXT or 20 s pass; gives how long that took
  // and the longest the loop went without turning.
  std::pair<qint64, qint64> RunUntilError(const std::string& text) const {
    QEventLoop loop;
    QTimer tick;
    QElapsedTimer since_start;
    QElapsedTimer since_tick;
    qint64 longest_gap = 0;
    auto* error = dynamic_cast<BStringView*>(window_->FindView("ErrorString"));
    QObject::connect(&tick, &QTimer::timeout, [&] {
      longest_gap = std::max(longest_gap, since_tick.restart());
      if (error->Text() == text || since_start.elapsed() > 40000) loop.quit();
    });
    since_start.start();
    since_tick.start();
    tick.start(5);
    loop.exec();
    return {since_start.elapsed(), longest_gap};
  }

  TempDir dir_;
};

TEST_F(ImportResponsivenessTest, HugeFilesOfZerosAndKernelFilesAreRefusedWhileTheWindowAnswers) {
  const std::string zeros = dir_.Path("zeros.mp3");
  const int fd = open(zeros.c_str(), O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, off_t(4) << 30), 0);
  close(fd);
  fs::create_symlink("/proc/self/pagemap", dir_.Path("pagemap.mp3"));
  fs::create_symlink("/sys/devices/system/cpu/online", dir_.Path("kernel.wav"));
  MenuItem("Loop/Sample Calc")->Invoke();
  RunUntilIdle();
  for (const char* name : {"zeros.mp3", "pagemap.mp3", "kernel.wav"}) {
    entry_ref ref;
    ASSERT_EQ(get_ref_for_path(dir_.Path(name).c_str(), &ref), B_OK);
    BMessage chosen(FourCC("bopn"));
    chosen.AddRef("refs", &ref);
    window_->PostMessage(&chosen);
    // Generous bounds: this shows a window that answers, it does not time the import.
    const auto [took, longest_gap] = RunUntilError(kNoFormat);
    EXPECT_LT(took, 30000) << name;
    EXPECT_LT(longest_gap, 5000) << name;
    RunUntilError(kNoTrack);
    EXPECT_STREQ(window_->Title(), name);
  }
}

}  // namespace
