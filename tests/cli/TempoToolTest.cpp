// The installed-to-be tempori-tempo, run as a user runs it, on real files made by ffmpeg and sox;
// what it writes is read back by ffprobe, mediainfo, getfattr and the file's own bytes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <thread>

#include "tests/cli/ToolRun.h"
#include "tests/fixtures/BeatAudio.h"
#include "tests/fixtures/CommaLocale.h"
#include "tests/fixtures/Fixtures.h"

namespace fs = std::filesystem;

namespace {

ToolRun Tempo(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {}) {
  return RunTool(TEMPORI_TEMPO_TOOL, arguments, environment);
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

// The tab-separated fields of each line.
std::vector<std::vector<std::string>> Rows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : Split(text, '\n')) {
    std::vector<std::string> fields = Split(line, '\t');
    // getline drops an empty last field.
    if (!line.empty() && line.back() == '\t') fields.emplace_back();
    rows.push_back(fields);
  }
  return rows;
}

float Number(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

// Output of a program run for what it prints.
std::string Printed(const std::vector<std::string>& words) {
  return RunTool(words[0], std::vector<std::string>(words.begin() + 1, words.end())).out;
}

std::string DecodedMd5(const std::string& path) {
  return Printed({"ffmpeg", "-nostdin", "-v", "error", "-i", path, "-map", "0:a", "-f", "md5", "-"});
}

std::string ProbedTag(const std::string& path, const std::string& key) {
  return Printed({"ffprobe", "-v", "error", "-show_entries", "format_tags=" + key, "-of",
                  "default=noprint_wrappers=1:nokey=1", path});
}

// A WAV file's acid chunk as its bytes say: the loop's beats and its tempo.
struct Acid {
  std::uint32_t beats = 0;
  float tempo = 0;
};
Acid AcidOf(const std::string& path) {
  const std::string bytes = FileBytes(path);
  Acid acid;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    std::uint32_t size = 0;
    std::memcpy(&size, &bytes[at + 4], 4);
    if (bytes.compare(at, 4, "acid") == 0 && size >= 24 && at + 8 + 24 <= bytes.size()) {
      std::memcpy(&acid.beats, &bytes[at + 8 + 12], 4);
      std::memcpy(&acid.tempo, &bytes[at + 8 + 20], 4);
      break;
    }
    at += 8 + size + (size & 1);
  }
  return acid;
}

// One file of the suite and what the tool must say of it.
struct FileCase {
  const char* name;
  const char* kind;
  float tempo;       // the true tempo, 0 for none
  const char* bars;  // a loop's bars
  const char* bpm;   // a loop's exact tempo; a song's is its detected one
};

// Loops of whole bars in three formats, a song that starts after a lead-in of silence, silence.
const FileCase kFiles[] = {
    {"loop120.wav", "loop", 120, "4", "120.00"}, {"loop96.flac", "loop", 96, "2", "96.00"},
    {"loop140.mp3", "loop", 140, "4", "140.00"}, {"song.wav", "song", 120, "", nullptr},
    {"silence.wav", "none", 0, "", "---"},
};

class TempoToolTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    ASSERT_TRUE(MakeBeatAudio(Path("loop120.wav"), Beat::kDrums, 120, BarsLength(120, 4)));
    ASSERT_TRUE(MakeBeatAudio(Path("loop96.flac"), Beat::kDrums, 96, BarsLength(96, 2)));
    ASSERT_TRUE(MakeBeatAudio(Path("loop140.mp3"), Beat::kDrums, 140, BarsLength(140, 4)));
    ASSERT_TRUE(MakeBeatAudio(Path("loop60.wav"), Beat::kDrums, 60, BarsLength(60, 1)));
    ASSERT_TRUE(MakeBeatAudio(Path("silence.wav"), Beat::kSilence, 120, 3));
    // 1.3 s of silence before the loop: no longer a whole number of bars from its first beat.
    ASSERT_TRUE(RunProgram("sox", {"-n", "-r", "44100", "-c", "2", Path("lead-in.wav"), "trim", "0", "1.3"}));
    ASSERT_TRUE(RunProgram("sox", {Path("lead-in.wav"), Path("loop120.wav"), Path("song.wav")}));
    WriteFile(Path("notes.txt"), "120 BPM, four bars\n");
  }
  static void TearDownTestSuite() { delete dir_; }

  static std::string Path(const std::string& name) { return dir_->Path(name); }
  // Every file of kFiles, with a text file and a missing one between them.
  static std::vector<std::string> Mixed() {
    return {Path("loop120.wav"), Path("notes.txt"), Path("loop96.flac"), Path("loop140.mp3"),
            Path("missing.wav"), Path("song.wav"),  Path("silence.wav")};
  }
  // A copy to write to, so that the suite's own files stay as they were made.
  std::string CopyOf(const std::string& name) {
    const std::string copy = scratch_.Path(name);
    fs::copy_file(Path(name), copy);
    return copy;
  }

  static TempDir* dir_;
  TempDir scratch_;
};
TempDir* TempoToolTest::dir_ = nullptr;

// The reading of each file in the rows, in the order given; the detected tempo within 1 % of the
// true one. The two files that cannot be read are told on standard error, and the others go on.
void ExpectTable(const ToolRun& run, const std::function<std::string(const std::string&)>& path) {
  EXPECT_EQ(run.status, 1);
  const auto rows = Rows(run.out);
  ASSERT_EQ(rows.size(), std::size(kFiles) + 1) << run.out;
  EXPECT_EQ(rows[0], (std::vector<std::string>{"file", "detected", "kind", "bars", "bpm", "stored"}));
  for (size_t i = 0; i < std::size(kFiles); ++i) {
    const FileCase& c = kFiles[i];
    const std::vector<std::string>& row = rows[i + 1];
    ASSERT_EQ(row.size(), 6u) << c.name << ": " << run.out;
    EXPECT_EQ(row[0], path(c.name));
    if (c.tempo > 0)
      EXPECT_NEAR(Number(row[1]), c.tempo, c.tempo * 0.01) << c.name;
    else
      EXPECT_EQ(row[1], "---") << c.name;
    EXPECT_TRUE(std::regex_match(row[1], std::regex("---|[0-9]+\\.[0-9]{2}"))) << row[1];
    EXPECT_EQ(row[2], c.kind) << c.name;
    EXPECT_EQ(row[3], c.bars) << c.name;
    // A song's BPM is the tempo it was detected at.
    EXPECT_EQ(row[4], c.bpm != nullptr ? c.bpm : row[1]) << c.name;
    EXPECT_EQ(row[5], "") << c.name;
  }
  EXPECT_EQ(run.err, "tempori-tempo: " + path("notes.txt") +
                         ": not an audio file\ntempori-tempo: " + path("missing.wav") + ": file not found\n");
}

TEST_F(TempoToolTest, TableOfLoopsSongsAndSilenceInTheOrderGiven) {
  std::vector<std::string> arguments = {"--tsv"};
  for (const std::string& file : Mixed()) arguments.push_back(file);
  ExpectTable(Tempo(arguments), [](const std::string& name) { return Path(name); });
}

// Run from the folder with bare names, each file as given; analysed one at a time, four at a
// time, and as many at a time as there are cores, the output is the same.
TEST_F(TempoToolTest, SameOutputForAnyNumberOfJobs) {
  auto run = [](std::vector<std::string> arguments) {
    for (const std::string& file : Mixed()) arguments.push_back(fs::path(file).filename());
    return RunTool(TEMPORI_TEMPO_TOOL, arguments, {}, dir_->Path());
  };
  const ToolRun one = run({"--tsv", "--jobs", "1"});
  ExpectTable(one, [](const std::string& name) { return name; });
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--jobs=4", "--tsv"}, std::vector<std::string>{"--tsv"}}) {
    const ToolRun many = run(options);
    EXPECT_EQ(many.status, one.status);
    EXPECT_EQ(many.out, one.out);
    EXPECT_EQ(many.err, one.err);
  }
}

// One line a file, as the man page shows them.
TEST_F(TempoToolTest, ReadableLineForEachFile) {
  const ToolRun run = Tempo(Mixed());
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> lines = Split(run.out, '\n');
  ASSERT_EQ(lines.size(), 5u) << run.out;
  const std::string number = "([0-9]+\\.[0-9]{2})";
  std::smatch match;
  ASSERT_TRUE(std::regex_match(
      lines[0], match, std::regex("(.*): loop of 4 bars at 120\\.00 BPM \\(detected " + number + "\\); stored: none")))
      << lines[0];
  EXPECT_EQ(match[1], Path("loop120.wav"));
  EXPECT_NEAR(Number(match[2]), 120, 1.2);
  ASSERT_TRUE(std::regex_match(lines[3], match, std::regex("(.*): song at " + number + " BPM; stored: none")))
      << lines[3];
  EXPECT_EQ(match[1], Path("song.wav"));
  EXPECT_NEAR(Number(match[2]), 120, 1.2);
  EXPECT_EQ(lines[4], Path("silence.wav") + ": no beat found; stored: none");
  EXPECT_EQ(run.err, "tempori-tempo: " + Path("notes.txt") +
                         ": not an audio file\ntempori-tempo: " + Path("missing.wav") + ": file not found\n");
}

// The detected tempo is the likeliest way of counting the beat inside the range, and the loop's
// bars follow it: a 60 BPM bar reads as two bars at 120 by default.
TEST_F(TempoToolTest, RangeChoosesTheTempo) {
  struct RangeCase {
    std::vector<std::string> range;
    float detected;
    const char* bars;
    const char* bpm;
  };
  const RangeCase cases[] = {{{}, 120, "2", "120.00"},
                             {{"--range", "50:100"}, 60, "1", "60.00"},
                             {{"--range=50:100"}, 60, "1", "60.00"},
                             {{"--range", "200:300"}, 240, "4", "240.00"}};
  for (const RangeCase& c : cases) {
    std::vector<std::string> arguments = c.range;
    arguments.insert(arguments.end(), {"--tsv", Path("loop60.wav")});
    const ToolRun run = Tempo(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    const auto rows = Rows(run.out);
    ASSERT_EQ(rows.size(), 2u) << run.out;
    ASSERT_EQ(rows[1].size(), 6u) << run.out;
    EXPECT_NEAR(Number(rows[1][1]), c.detected, c.detected * 0.01) << run.out;
    EXPECT_EQ(rows[1][2], "loop");
    EXPECT_EQ(rows[1][3], c.bars) << run.out;
    EXPECT_EQ(rows[1][4], c.bpm) << run.out;
  }
}

// The tempos other programs stored: tags written by ffmpeg, the attribute by setfattr.
TEST_F(TempoToolTest, StoredTemposOfOtherPrograms) {
  const std::string mp3 = scratch_.Path("tagged.mp3");
  const std::string flac = scratch_.Path("tagged.flac");
  ASSERT_TRUE(RunFfmpeg({"-i", Path("loop140.mp3"), "-c", "copy", "-metadata", "TBPM=133", mp3}));
  ASSERT_TRUE(RunFfmpeg({"-i", Path("loop96.flac"), "-c", "copy", "-metadata", "BPM=97.5", flac}));
  // 120 as a little-endian float, and its type.
  ASSERT_TRUE(RunProgram("setfattr", {"-n", "user.BPM", "-v", "0x0000f042", mp3}));
  ASSERT_TRUE(RunProgram("setfattr", {"-n", "user.BPM.type", "-v", "FLOT", mp3}));
  const ToolRun table = Tempo({"--tsv", mp3, flac});
  EXPECT_EQ(table.status, 0) << table.err;
  const auto rows = Rows(table.out);
  ASSERT_EQ(rows.size(), 3u) << table.out;
  EXPECT_EQ(rows[1].at(5), "user.BPM=120.00,ID3 TBPM=133.00");
  EXPECT_EQ(rows[2].at(5), "Vorbis BPM=97.50");
  const ToolRun lines = Tempo({mp3});
  EXPECT_TRUE(lines.out.ends_with("; stored: user.BPM 120.00, ID3 TBPM 133.00\n")) << lines.out;
}

// Write Tag: a loop's exact tempo, a song's detected one, in each format's own tags as other
// readers find them, with the audio as it was; a WAV's acid chunk counts a loop's beats.
TEST_F(TempoToolTest, WriteTagsTheBpm) {
  const std::string mp3 = CopyOf("loop140.mp3");
  const std::string flac = CopyOf("loop96.flac");
  const std::string loop = CopyOf("loop120.wav");
  const std::string song = CopyOf("song.wav");
  const std::string silence = CopyOf("silence.wav");
  const std::string mp3_audio = DecodedMd5(mp3);
  const std::string song_audio = DecodedMd5(song);
  const ToolRun run = Tempo({"--write", mp3, flac, loop, song, silence});
  EXPECT_EQ(run.status, 1) << "the silence has nothing to write";
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Split(run.out, '\n');
  ASSERT_EQ(lines.size(), 5u) << run.out;
  EXPECT_TRUE(lines[0].ends_with("; stored: none; tag written: 140.00 (140 in the whole-number tag)")) << lines[0];
  EXPECT_TRUE(lines[1].ends_with("; stored: none; tag written: 96.00")) << lines[1];
  EXPECT_TRUE(lines[2].ends_with("; tag written: 120.00 (120 in the whole-number tag)")) << lines[2];
  EXPECT_TRUE(lines[4].ends_with("no beat found; stored: none; not written: no tempo to write")) << lines[4];

  EXPECT_EQ(ProbedTag(mp3, "TBPM"), "140\n");
  EXPECT_EQ(ProbedTag(flac, "BPM"), "96.00\n");
  EXPECT_EQ(Printed({"mediainfo", "--Inform=General;%BPM%", loop}), "120\n");
  EXPECT_EQ(AcidOf(loop).beats, 16u);
  EXPECT_EQ(AcidOf(loop).tempo, 120.0f);
  EXPECT_EQ(DecodedMd5(mp3), mp3_audio);
  EXPECT_EQ(DecodedMd5(song), song_audio);

  // The song's tags hold the tempo of its BPM column, and its acid chunk no beats.
  const ToolRun after = Tempo({"--tsv", mp3, flac, loop, song});
  EXPECT_EQ(after.status, 0) << after.err;
  const auto rows = Rows(after.out);
  ASSERT_EQ(rows.size(), 5u) << after.out;
  EXPECT_EQ(rows[1][5], "ID3 TBPM=140.00");
  EXPECT_EQ(rows[2][5], "Vorbis BPM=96.00");
  EXPECT_EQ(rows[3][5], "ID3 TBPM=120.00,acid=120.00");
  ASSERT_EQ(rows[4].size(), 6u);
  const float song_bpm = Number(rows[4][4]);
  EXPECT_EQ(rows[4][5], "ID3 TBPM=" + std::to_string(std::lround(song_bpm)) + ".00,acid=" + rows[4][4]);
  EXPECT_EQ(AcidOf(song).beats, 0u);
  EXPECT_NEAR(AcidOf(song).tempo, song_bpm, 0.005);
}

// With --tsv the table stays six columns, and how each write went goes to standard error.
// --bpm writes the tempo given, detecting nothing: also into a file without a beat, and a WAV
// file's acid chunk keeps its beats.
TEST_F(TempoToolTest, WriteTheBpmGiven) {
  const std::string flac = CopyOf("loop96.flac");
  const std::string loop = CopyOf("loop120.wav");
  const std::string silence = CopyOf("silence.wav");
  ASSERT_EQ(Tempo({"--write", loop}).status, 0);
  ASSERT_EQ(AcidOf(loop).beats, 16u);
  const ToolRun run = Tempo({"--write", "--bpm", "133.5", flac, loop, silence});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Split(run.out, '\n');
  ASSERT_EQ(lines.size(), 3u) << run.out;
  EXPECT_TRUE(lines[0].ends_with(": given 133.50 BPM; stored: none; tag written: 133.50")) << lines[0];
  EXPECT_TRUE(lines[2].ends_with("; tag written: 133.50 (134 in the whole-number tag)")) << lines[2];
  EXPECT_EQ(ProbedTag(flac, "BPM"), "133.50\n");
  EXPECT_EQ(Printed({"mediainfo", "--Inform=General;%BPM%", loop}), "134\n");
  EXPECT_EQ(AcidOf(loop).beats, 16u);
  EXPECT_EQ(AcidOf(loop).tempo, 133.5f);
  const ToolRun table = Tempo({"--tsv", "--attribute", "--bpm=90", silence});
  EXPECT_EQ(table.status, 0) << table.err;
  const auto rows = Rows(table.out);
  ASSERT_EQ(rows.size(), 2u) << table.out;
  EXPECT_EQ(rows[1][1], "---");
  EXPECT_EQ(rows[1][4], "90.00");
  EXPECT_EQ(table.err, "tempori-tempo: " + silence + ": attribute written: 90.00\n");
}

TEST_F(TempoToolTest, WriteResultsBesideTheTable) {
  const std::string flac = CopyOf("loop96.flac");
  const std::string text = CopyOf("notes.txt");
  const ToolRun run = Tempo({"--tsv", "--write", flac, text});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "file\tdetected\tkind\tbars\tbpm\tstored\n" + flac + "\t" + Rows(run.out).at(1).at(1) +
                         "\tloop\t2\t96.00\t\n");
  EXPECT_EQ(run.err,
            "tempori-tempo: " + flac + ": tag written: 96.00\ntempori-tempo: " + text + ": not an audio file\n");
}

// A file that cannot be changed is left as it was, and said so.
TEST_F(TempoToolTest, RefusedWriteIsReported) {
  const std::string flac = CopyOf("loop96.flac");
  const std::string bytes = FileBytes(flac);
  fs::permissions(flac, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const ToolRun run = Tempo({"--write", flac});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.out.ends_with("; stored: none; not written: file is read-only\n")) << run.out;
  EXPECT_EQ(FileBytes(flac), bytes);
}

// Write Attribute: the BPM as the 4-byte float of user.BPM, its type beside it, the file's
// content untouched; read again, the file shows it stored.
TEST_F(TempoToolTest, AttributeHoldsTheBpm) {
  const std::string loop = CopyOf("loop120.wav");
  const std::string bytes = FileBytes(loop);
  const ToolRun run = Tempo({"--attribute", loop});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.ends_with("; stored: none; attribute written: 120.00\n")) << run.out;
  EXPECT_EQ(Printed({"getfattr", "--only-values", "-n", "user.BPM", loop}), FloatBytes(120.0f));
  EXPECT_EQ(Printed({"getfattr", "--only-values", "-n", "user.BPM.type", loop}), "FLOT");
  EXPECT_EQ(FileBytes(loop), bytes);
  const ToolRun after = Tempo({"--tsv", loop});
  EXPECT_EQ(Rows(after.out).at(1).at(5), "user.BPM=120.00");
}

// Ten minutes of the 120 BPM loop, long enough to be caught while it is read or written.
std::string MakeLongLoop(const std::string& loop, const std::string& path) {
  EXPECT_TRUE(RunProgram("sox", {loop, path, "repeat", "74"}));
  return path;
}

// The names in the folder.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

// Stopped by SIGTERM while the tag is being written, through a copy beside the file, the tool
// finishes the write and says so, then ends as the signal ends a program: the file holds its tag
// and its audio, and no copy is left.
TEST_F(TempoToolTest, InterruptedWriteFinishesAndLeavesNoCopy) {
  const std::string file = MakeLongLoop(Path("loop120.wav"), scratch_.Path("long.wav"));
  const std::string audio = DecodedMd5(file);
  StartedTool tool(TEMPORI_TEMPO_TOOL, {"--write", file});
  ASSERT_GT(tool.Pid(), 0);
  bool caught = false;
  while (!caught && waitpid(tool.Pid(), nullptr, WNOHANG) == 0) {
    for (const std::string& name : Names(scratch_.Path()))
      if (name.starts_with(".long.wav.")) caught = kill(tool.Pid(), SIGTERM) == 0;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ASSERT_TRUE(caught) << "the copy was never seen";
  const ToolRun run = tool.Wait();
  EXPECT_EQ(run.status, 128 + SIGTERM);
  EXPECT_TRUE(run.out.ends_with("; tag written: 120.00 (120 in the whole-number tag)\n")) << run.out;
  EXPECT_EQ(Names(scratch_.Path()), std::vector<std::string>{"long.wav"});
  EXPECT_EQ(Printed({"mediainfo", "--Inform=General;%BPM%", file}), "120\n");
  EXPECT_EQ(DecodedMd5(file), audio);
}

// Killed during a write (SIGKILL leaves the copy in the making beside the file), the next run
// that reads the file removes the leftover before it reads the file, which is as it was.
TEST_F(TempoToolTest, KilledWriteIsCleanedUpByTheNextRun) {
  const std::string file = MakeLongLoop(Path("loop120.wav"), scratch_.Path("long.wav"));
  const std::string bytes = FileBytes(file);
  StartedTool tool(TEMPORI_TEMPO_TOOL, {"--write", file});
  ASSERT_GT(tool.Pid(), 0);
  bool caught = false;
  while (!caught && waitpid(tool.Pid(), nullptr, WNOHANG) == 0) {
    for (const std::string& name : Names(scratch_.Path()))
      if (name.starts_with(".long.wav.")) caught = kill(tool.Pid(), SIGKILL) == 0;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ASSERT_TRUE(caught) << "the copy was never seen";
  EXPECT_EQ(tool.Wait().status, 128 + SIGKILL);
  ASSERT_GT(Names(scratch_.Path()).size(), 1u) << "the kill left nothing to clean up";
  const ToolRun run = Tempo({"--tsv", file});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Names(scratch_.Path()), std::vector<std::string>{"long.wav"});
  EXPECT_EQ(FileBytes(file), bytes);
}

// Stopped while it reads, the tool writes nothing and prints nothing more.
TEST_F(TempoToolTest, InterruptedReadingWritesNothing) {
  const std::string file = MakeLongLoop(Path("loop120.wav"), scratch_.Path("long.wav"));
  const std::string second = CopyOf("loop96.flac");
  const std::string bytes = FileBytes(file);
  const std::string second_bytes = FileBytes(second);
  StartedTool tool(TEMPORI_TEMPO_TOOL, {"--write", "--jobs", "1", file, second});
  ASSERT_GT(tool.Pid(), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  kill(tool.Pid(), SIGINT);
  const ToolRun run = tool.Wait();
  EXPECT_EQ(run.status, 128 + SIGINT);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(FileBytes(file), bytes);
  EXPECT_EQ(FileBytes(second), second_bytes);
}

// A wrong command line says what is wrong and how to get help, with status 2 and no output.
TEST_F(TempoToolTest, UsageErrors) {
  struct UsageCase {
    std::vector<std::string> arguments;
    const char* says;
  };
  const std::string file = Path("loop120.wav");
  const std::string range = "--range takes LOW:HIGH, two numbers above 0 with LOW below HIGH, such as 70:180";
  const std::string jobs = "--jobs takes a whole number from 1 to 1024";
  const UsageCase cases[] = {
      {{}, "no file given"},
      {{"--tsv"}, "no file given"},
      {{"--range", "90,5:180", file}, range.c_str()},
      {{"--range", "180:70", file}, range.c_str()},
      {{"--range", "0:180", file}, range.c_str()},
      {{"--range", "70", file}, range.c_str()},
      {{"--range", "70:1e39", file}, range.c_str()},
      {{"--range", "nan:180", file}, range.c_str()},
      {{file, "--range"}, range.c_str()},
      {{"--jobs", "0", file}, jobs.c_str()},
      {{"--jobs", "4x", file}, jobs.c_str()},
      {{"--jobs", "-1", file}, jobs.c_str()},
      {{"--jobs=1025", file}, jobs.c_str()},
      {{"--write", "--attribute", file}, "--write and --attribute cannot be given together"},
      {{"--bpm", "128", file}, "--bpm needs --write or --attribute"},
      {{"--write", "--bpm", "0", file}, "--bpm takes a tempo above 0, such as 128 or 127.5"},
      {{"--write", "--bpm", "12,5", file}, "--bpm takes a tempo above 0, such as 128 or 127.5"},
      {{"--write", "--bpm=abc", file}, "--bpm takes a tempo above 0, such as 128 or 127.5"},
      {{"--write", file, "--bpm"}, "--bpm takes a tempo above 0, such as 128 or 127.5"},
      {{"-w", file}, "unknown option -w"},
  };
  for (const UsageCase& c : cases) {
    const ToolRun run = Tempo(c.arguments);
    EXPECT_EQ(run.status, 2) << c.says;
    EXPECT_EQ(run.out, "") << c.says;
    EXPECT_EQ(run.err, "tempori-tempo: " + std::string(c.says) + "\nTry 'tempori-tempo --help'.\n");
  }
  // Past "--" a name that begins with "-" is a file.
  const ToolRun dashed = Tempo({"--", "--tsv"});
  EXPECT_EQ(dashed.status, 1);
  EXPECT_EQ(dashed.err, "tempori-tempo: --tsv: file not found\n");
}

// Output that cannot be written is no success.
TEST_F(TempoToolTest, FullDiskForTheOutputFails) {
  const ToolRun run = RunTool("sh", {"-c", "exec \"$0\" \"$@\" >/dev/full", TEMPORI_TEMPO_TOOL, Path("loop120.wav")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tempori-tempo: the output could not be written\n");
}

TEST_F(TempoToolTest, HelpAndVersion) {
  const ToolRun help = Tempo({Path("loop120.wav"), "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with(
      "Usage: tempori-tempo [--range LOW:HIGH] [--write | --attribute] [--bpm BPM] [--jobs N] [--tsv] FILE...\n"))
      << help.out;
  for (const char* option : {"--range", "--write", "--attribute", "--bpm", "--jobs", "--tsv", "Exit status"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  const ToolRun version = Tempo({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "tempori-tempo " TEMPORI_VERSION_TEXT "\n");
  EXPECT_EQ(help.err + version.err, "");
}

// No display, no window system, no session: the tool needs none of them.
TEST_F(TempoToolTest, RunsWithoutADisplay) {
  const ToolRun run = Tempo({"--tsv", Path("loop120.wav")}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                                             "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Rows(run.out).at(1).at(4), "120.00");
}

// On a German desktop the numbers read and printed keep their point.
TEST_F(TempoToolTest, PointInACommaLocale) {
  const std::vector<std::string> arguments = {"--tsv",          "--range",          "70.5:180.5", Path("loop120.wav"),
                                              Path("song.wav"), Path("silence.wav")};
  const ToolRun plain = Tempo(arguments, {"LC_ALL=C"});
  CommaLocale comma;
  ASSERT_TRUE(comma.Made());
  const ToolRun german = Tempo(arguments);
  EXPECT_EQ(german.status, 0) << german.err;
  EXPECT_EQ(german.out, plain.out);
  EXPECT_NE(german.out.find("\t120.00\t"), std::string::npos) << german.out;
  EXPECT_EQ(german.out.find(','), std::string::npos) << german.out;
}

// Every file takes one row, whatever its name holds; a folder is no audio file.
TEST_F(TempoToolTest, OddNamesKeepOneRow) {
  const std::string odd = scratch_.Path("a\tb\nc\\d.wav");
  fs::copy_file(Path("loop120.wav"), odd);
  const ToolRun run = Tempo({"--tsv", odd, scratch_.Path()});
  EXPECT_EQ(run.status, 1);
  const auto rows = Rows(run.out);
  ASSERT_EQ(rows.size(), 2u) << run.out;
  EXPECT_EQ(rows[1].at(0), scratch_.Path("a\\tb\\nc\\\\d.wav"));
  EXPECT_EQ(rows[1].at(4), "120.00");
  EXPECT_TRUE(run.err.starts_with("tempori-tempo: " + scratch_.Path() + ": ")) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

}  // namespace
