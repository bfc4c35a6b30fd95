/*
 * Checks tempo detection from end to end on audio made for each test and on short stored excerpts.
 * The synthetic tests write a file of known tempo, analyse it directly and compare the result
 * after folding it near the true tempo. The job tests run the same kind of analysis in the
 * background and collect its messages in a window, which needs the message loop to be run by the
 * test. The excerpts go one step further, through ReadTempo, which tells songs from loops and
 * counts bars.
 */
#include "audio/FileTempo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "audio/TempoDetection.h"
#include "audio/TempoReading.h"
#include "calc/FileTempo.h"
#include "calc/NumberText.h"
#include "platform/app/AppDefs.h"
#include "platform/app/Message.h"
#include "platform/interface/Window.h"
#include "platform/storage/Entry.h"
#include "tests/fixtures/BeatAudio.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/platform/AppFixture.h"

namespace {

// EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
// value.
entry_ref RefFor(const std::string& path) {
  entry_ref ref;
  EXPECT_EQ(get_ref_for_path(path.c_str(), &ref), B_OK) << path;
  return ref;
}

// Analyses on the calling thread, with a cancel flag that stays false. A wrong status fails the
// test but does not stop it, so the tempo returned means something only when the analysis
// succeeded.
float Detect(const std::string& path, status_t expected = B_OK) {
  std::atomic<bool> cancel{false};
  audio::TempoAnalysis analysis;
  entry_ref ref = RefFor(path);
  EXPECT_EQ(audio::AnalyseFileTempo(&ref, cancel, &analysis), expected) << path;
  return analysis.tempo;
}

// Folded into the octave that holds the true tempo: a detector may well count every other beat.
float FoldedNear(float detected, float tempo) { return calc::FoldTempo(detected, tempo * 0.75f, tempo * 1.5f); }

// `bars` is a double for BarsLength, but holds whole numbers: it is compared with the detected
// count after a cast to an integer.
struct BeatCase {
  Beat beat;
  float tempo;
  double bars;
};

// A loop of whole bars: the detected tempo within 1 %, and the bar count it gives makes the
// loop's exact tempo.
void ExpectDetected(const std::vector<BeatCase>& cases) {
  // One folder and one file name serve all cases, each analysed before the next is written. A
  // failed ASSERT leaves out the remaining cases; a failed EXPECT does not.
  TempDir dir;
  for (const BeatCase& c : cases) {
    std::string path = dir.Path("beat.wav");
    ASSERT_TRUE(MakeBeatAudio(path, c.beat, c.tempo, BarsLength(c.tempo, c.bars)));
    // For 128 BPM the octave runs from 96 to 192, so a reading of 64 counts as 128.
    float detected = FoldedNear(Detect(path), c.tempo);
    EXPECT_NEAR(detected, c.tempo, c.tempo * 0.01) << int(c.beat) << " at " << c.tempo << ", " << c.bars << " bars";
    auto microseconds = std::int64_t(std::llround(BarsLength(c.tempo, c.bars) * 1e6));
    // The detected tempo need only be good enough to find the whole bar count: 1 % off, eight bars
    // come out between 7.92 and 8.08, still nearest to 8.
    std::int32_t bars = calc::LoopBarsOf(detected, microseconds);
    EXPECT_EQ(bars, std::int32_t(c.bars)) << c.tempo;
    // The tempo is worked out again from the length and the bar count, so the detector's error
    // drops out. It is compared as the text RealText writes, not as raw floats.
    EXPECT_EQ(calc::RealText(calc::TempoOfFile(microseconds, float(bars))), calc::RealText(c.tempo)) << c.tempo;
  }
}

TEST(FileTempoTest, DrumLoopsOfOneToEightBarsFrom60To128) {
  ExpectDetected({{Beat::kDrums, 60, 1},
                  {Beat::kDrums, 75, 2},
                  {Beat::kDrums, 90, 4},
                  {Beat::kDrums, 100, 8},
                  {Beat::kDrums, 128, 1},
                  {Beat::kDrums, 128, 2}});
}

TEST(FileTempoTest, DrumLoopsOfOneToEightBarsFrom128To200) {
  ExpectDetected({{Beat::kDrums, 128, 4},
                  {Beat::kDrums, 140, 8},
                  {Beat::kDrums, 174, 2},
                  {Beat::kDrums, 190, 4},
                  {Beat::kDrums, 200, 1},
                  {Beat::kDrums, 200, 8}});
}

// Up to 190: evenly spaced ticks of 200 BPM show no beat to the library (see the README).
TEST(FileTempoTest, ClickTracksFrom60To190) {
  ExpectDetected({{Beat::kClicks, 60, 4},
                  {Beat::kClicks, 90, 2},
                  {Beat::kClicks, 120, 1},
                  {Beat::kClicks, 128, 4},
                  {Beat::kClicks, 150, 4},
                  {Beat::kClicks, 160, 8},
                  {Beat::kClicks, 174, 8},
                  {Beat::kClicks, 190, 2}});
}

TEST(FileTempoTest, SilenceHasNoBeat) {
  TempDir dir;
  std::string path = dir.Path("silence.wav");
  ASSERT_TRUE(MakeBeatAudio(path, Beat::kSilence, 120, 8));
  // Finding no beat is no failure: the status is still B_OK, Detect's default, and the tempo is 0.
  EXPECT_EQ(Detect(path), 0);
}

TEST(FileTempoTest, ABeatUnderNoiseIsStillFound) {
  TempDir dir;
  std::string path = dir.Path("noisy.wav");
  std::string beat = dir.Path("beat.wav");
  std::string noise = dir.Path("noise.wav");
  ASSERT_TRUE(MakeBeatAudio(beat, Beat::kDrums, 128, BarsLength(128, 8)));
  ASSERT_TRUE(MakeBeatAudio(noise, Beat::kNoise, 128, BarsLength(128, 8)));
  // The noise, input 1, is turned down to 0.3 and mixed with the beat. normalize=0 keeps amix from
  // scaling its inputs down, so the beat stays at full level.
  ASSERT_TRUE(RunFfmpeg({"-i", beat, "-i", noise, "-filter_complex", "[1]volume=0.3[n];[0][n]amix=normalize=0", path}));
  EXPECT_NEAR(FoldedNear(Detect(path), 128), 128, 1.28);
}

TEST(FileTempoTest, WhatIsNoAudioFailsAndEveryFormatDecodes) {
  TempDir dir;
  std::string text = dir.Path("text.wav");
  WriteFile(text, "no audio here\n");
  // Only the status counts here. The file is named .wav, so the refusal has to come from its
  // content.
  Detect(text, B_MEDIA_NO_HANDLER);
  std::string wav = dir.Path("beat.wav");
  ASSERT_TRUE(MakeBeatAudio(wav, Beat::kDrums, 120, BarsLength(120, 4)));
  for (const char* extension : {"flac", "mp3", "ogg", "opus", "m4a", "aiff"}) {
    // ffmpeg picks the format by this extension.
    std::string path = dir.Path(std::string("beat.") + extension);
    ASSERT_TRUE(RunFfmpeg({"-i", wav, path})) << extension;
    EXPECT_NEAR(FoldedNear(Detect(path), 120), 120, 1.2) << extension;
  }
}

// A window that keeps the detection's reports.
class ReportWindow : public BWindow {
 public:
  ReportWindow() : BWindow(BRect(0, 0, 10, 10), "reports", B_TITLED_WINDOW, 0) {}
  // Stores a copy of each message, in order of arrival, so the tests can look at them after the
  // loop has run.
  void MessageReceived(BMessage* message) override { reports.push_back(*message); }
  std::vector<BMessage> reports;
};

using TempoDetectionJobTest = AppFixture;

TEST_F(TempoDetectionJobTest, ReportsProgressAndThenTheTempoOfItsJob) {
  TempDir dir;
  std::string path = dir.Path("beat.wav");
  ASSERT_TRUE(MakeBeatAudio(path, Beat::kDrums, 128, BarsLength(128, 8)));
  auto* window = new ReportWindow;
  {
    BMessage progress(FourCC("prog"));
    // A field of the test's own, to see that each progress report carries what the given message
    // held.
    progress.AddInt32("job", 7);
    audio::TempoDetection detection(RefFor(path), bigtime_t(BarsLength(128, 8) * 1e6), BMessenger(window), progress,
                                    BMessage(FourCC("done")));
    // Turns a job that sends no final report into a failed assertion below. The time is looked at
    // only between passes of the loop.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The empty check must come first, as back() on an empty vector is undefined.
    while ((window->reports.empty() || window->reports.back().what != FourCC("done")) &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      // The window's messages are handled in here, on the test's own thread; without it `reports`
      // would stay empty.
      RunUntilIdle();
    }
    // Fatal, so that the status and the analysis are read only from a finished job.
    ASSERT_TRUE(detection.IsDone());
    EXPECT_EQ(detection.Status(), B_OK);
    EXPECT_NEAR(FoldedNear(detection.Analysis().tempo, 128), 128, 1.28);
  }
  // At least one progress report and the final one. It also guards the back() below.
  ASSERT_GE(window->reports.size(), 2u);
  int32 last = 0;
  // Goes over all reports but the last. Written as i + 1 < size() because size() - 1 would wrap
  // around on an empty list.
  for (size_t i = 0; i + 1 < window->reports.size(); ++i) {
    const BMessage& report = window->reports[i];
    int32 job = 0, permille = 0;
    EXPECT_EQ(report.what, FourCC("prog"));
    EXPECT_EQ(report.FindInt32("job", &job), B_OK);
    EXPECT_EQ(job, 7);
    ASSERT_EQ(report.FindInt32("permille", &permille), B_OK);
    // Strictly rising from above 0, so a repeated value fails too; 1000 is not allowed as
    // progress, since the end has its own message.
    EXPECT_GT(permille, last);
    EXPECT_LT(permille, 1000);
    last = permille;
  }
  EXPECT_EQ(window->reports.back().what, FourCC("done"));
  window->PostMessage(B_QUIT_REQUESTED);
  RunUntilIdle();
}

TEST_F(TempoDetectionJobTest, ACancelledJobStopsAtOnceAndReportsNoTempo) {
  TempDir dir;
  std::string path = dir.Path("long.flac");
  // Ten minutes, far more than a cancelled job may take.
  ASSERT_TRUE(RunFfmpeg({"-f", "lavfi", "-i", "sine=frequency=100:duration=600", "-ac", "2", path}));
  auto* window = new ReportWindow;
  // Taken before the job is made, so the five seconds cover its start, the 20 ms pause and its
  // destruction.
  auto started = std::chrono::steady_clock::now();
  {
    // The length is in microseconds: 600 seconds. The job is cancelled by destroying this object
    // at the end of the block.
    audio::TempoDetection detection(RefFor(path), 600'000'000, BMessenger(window), BMessage(FourCC("prog")),
                                    BMessage(FourCC("done")));
    // Gives the job time to begin, so that running work is cancelled.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  // Delivers whatever was queued before the check, or a final report still waiting would go
  // unseen. Progress reports are allowed.
  RunUntilIdle();
  for (const BMessage& report : window->reports) EXPECT_NE(report.what, FourCC("done"));
  window->PostMessage(B_QUIT_REQUESTED);
  RunUntilIdle();
}

}  // namespace

namespace {

// Short excerpts of real renders whose tempo comes from the material (tests/fixtures/tempo):
// each reads as a song or as a loop of its exact bars, at its true tempo within a fifth of a
// percent, in the default range.
TEST(RealExcerptTest, SongsAndLoopsReadAtTheirTempo) {
  // A song has no bar count, so its `bars` is 0.
  struct Case {
    const char* file;
    double tempo;
    audio::TempoKind kind;
    int32 bars;
  };
  const Case cases[] = {
      {"song-blupi-128.985.opus", 128.9845, audio::TempoKind::kSong, 0},
      {"song-waltz-90.opus", 90, audio::TempoKind::kSong, 0},
      {"loop-blupi-96.125-1bar.flac", 96.125, audio::TempoKind::kLoop, 1},
      {"loop-808-125-2bar.flac", 125, audio::TempoKind::kLoop, 2},
      {"loop-dnb-174-2bar.flac", 174, audio::TempoKind::kLoop, 2},
  };
  for (const Case& c : cases) {
    std::string path = FixturePath(std::string("tempo/") + c.file);
    std::atomic<bool> cancel{false};
    audio::TempoAnalysis analysis;
    entry_ref ref = RefFor(path);
    ASSERT_EQ(audio::AnalyseFileTempo(&ref, cancel, &analysis), B_OK) << c.file;
    // ReadTempo is given the length the analysis measured, in whole microseconds.
    auto microseconds = std::int64_t(std::llround(analysis.seconds * 1e6));
    audio::TempoReading reading = audio::ReadTempo(analysis, calc::kTempoRangeLow, calc::kTempoRangeHigh, microseconds);
    EXPECT_EQ(reading.kind, c.kind) << c.file;
    EXPECT_EQ(reading.bars, c.bars) << c.file;
    // A loop's tempo follows from its length and bars, so it must be within 0.01 BPM. A song's is
    // measured and gets 0.2 %, which is 0.18 BPM at 90.
    EXPECT_NEAR(reading.bpm, c.tempo, c.kind == audio::TempoKind::kLoop ? 0.01 : c.tempo * 0.002) << c.file;
  }
}

}  // namespace
