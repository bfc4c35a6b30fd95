// Audio files that fight back: cut short, full of noise, unreadable or not files at all. Each
// opens with what it really holds or fails with a status that says why, at once and quietly.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/media/MediaFile.h"
#include "platform/storage/Entry.h"
#include "platform/storage/File.h"
#include "platform/support/Status.h"
#include "tests/fixtures/CraftedFiles.h"
#include "tests/fixtures/Fixtures.h"

namespace fs = std::filesystem;

namespace {

constexpr auto kPromptly = std::chrono::seconds(20);

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<fs::path> AudioFixtures() {
  std::vector<fs::path> fixtures;
  for (const fs::directory_entry& entry : fs::directory_iterator(FixturePath("")))
    if (entry.is_regular_file() && entry.path().extension() != ".cpp" && entry.path().extension() != ".h" &&
        entry.path().extension() != ".sh")
      fixtures.push_back(entry.path());
  return fixtures;
}

struct Probe {
  status_t status = B_NO_INIT;
  int32 tracks = 0;
  status_t track_status = B_NO_INIT;
  media_format format;
  int64 frames = -1;
  bigtime_t duration = -1;
  std::chrono::steady_clock::duration took{};
};

Probe ProbeFile(const std::string& path) {
  Probe probe;
  entry_ref ref;
  EXPECT_EQ(get_ref_for_path(path.c_str(), &ref), B_OK) << path;
  auto start = std::chrono::steady_clock::now();
  BMediaFile file(&ref);
  probe.took = std::chrono::steady_clock::now() - start;
  probe.status = file.InitCheck();
  probe.tracks = file.CountTracks();
  if (BMediaTrack* track = file.TrackAt(probe.tracks - 1)) {
    probe.track_status = track->InitCheck();
    track->EncodedFormat(&probe.format);
    probe.frames = track->CountFrames();
    probe.duration = track->Duration();
  }
  return probe;
}

const media_raw_audio_format& AudioOf(const media_format& format) {
  return format.type == B_MEDIA_RAW_AUDIO ? format.u.raw_audio : format.u.encoded_audio.output;
}

// What holds for any file: it opens with a track, or fails without one, and at once.
void ExpectSane(const Probe& probe, const std::string& what) {
  EXPECT_TRUE(probe.status == B_OK || probe.status == B_MEDIA_NO_HANDLER) << what << ": " << probe.status;
  EXPECT_EQ(probe.status == B_OK, probe.tracks > 0) << what;
  EXPECT_LT(probe.took, kPromptly) << what;
  if (probe.track_status != B_OK) return;
  const media_raw_audio_format& audio = AudioOf(probe.format);
  EXPECT_GT(audio.frame_rate, 0) << what;
  EXPECT_GT(audio.channel_count, 0u) << what;
  EXPECT_GE(probe.frames, 0) << what;
  EXPECT_NEAR(double(probe.duration), double(probe.frames) * 1e6 / audio.frame_rate, 1) << what;
}

class HostileFileTest : public testing::Test {
 protected:
  void SetUp() override {
    descriptors_ = int(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
    testing::internal::CaptureStderr();
  }
  void TearDown() override {
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(int(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator())), descriptors_);
  }

  TempDir dir_;
  int descriptors_ = 0;
};

// Cut at every kilobyte: a file holds no more frames than the whole one, and samples stored as
// plain numbers no more than its bytes can carry.
TEST_F(HostileFileTest, EveryTruncationOfEveryFixtureOpensWithWhatItHoldsOrFails) {
  const std::vector<fs::path> fixtures = AudioFixtures();
  ASSERT_GE(fixtures.size(), 18u);
  for (const fs::path& fixture : fixtures) {
    const Probe whole = ProbeFile(fixture);
    ASSERT_EQ(whole.track_status, B_OK) << fixture;
    const std::string bytes = FileBytes(fixture);
    const std::string path = dir_.Path("cut" + fixture.extension().string());
    for (size_t kept = 0; kept < bytes.size(); kept += 1024) {
      WriteFile(path, bytes.substr(0, kept));
      const Probe cut = ProbeFile(path);
      const std::string what = fixture.filename().string() + " cut to " + std::to_string(kept);
      ExpectSane(cut, what);
      if (kept == 0) {
        EXPECT_EQ(cut.status, B_MEDIA_NO_HANDLER) << what;
      }
      if (cut.track_status != B_OK) continue;
      EXPECT_LE(cut.frames, whole.frames) << what;
      if (cut.format.type == B_MEDIA_RAW_AUDIO) {
        // The bytes of one frame: the whole file's over its frames, the header rounding away.
        const int64 frame_bytes = int64(bytes.size()) / whole.frames;
        EXPECT_LE(cut.frames * frame_bytes, int64(kept)) << what;
      }
    }
  }
}

// Noise under every name an audio file may have, and noise after each real file's header.
TEST_F(HostileFileTest, RandomBytesFailUnderAnyNameAndAfterARealHeader) {
  const char* const kNames[] = {"noise.wav", "noise.mp3",  "noise.flac", "noise.ogg", "noise.opus",
                                "noise.m4a", "noise.aiff", "noise.ac3",  "noise.aac", "noise.wv",
                                "noise.mka", "noise.caf",  "noise.au",   "noise"};
  std::mt19937 random(10);
  auto noise = [&random](size_t size) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = char(random());
    return bytes;
  };
  for (const char* name : kNames)
    for (size_t size : {0, 1, 7, 512, 4096, 65536}) {
      WriteFile(dir_.Path(name), noise(size));
      const Probe probe = ProbeFile(dir_.Path(name));
      const std::string what = std::string(name) + " of " + std::to_string(size) + " bytes";
      EXPECT_EQ(probe.status, B_MEDIA_NO_HANDLER) << what;
      EXPECT_EQ(probe.tracks, 0) << what;
      EXPECT_LT(probe.took, kPromptly) << what;
    }
  for (const fs::path& fixture : AudioFixtures())
    for (size_t header : {12, 64, 512}) {
      const std::string path = dir_.Path("noisy" + fixture.extension().string());
      WriteFile(path, FileBytes(fixture).substr(0, header) + noise(8192));
      ExpectSane(ProbeFile(path), fixture.filename().string() + " header of " + std::to_string(header));
    }
}

// What cannot be read says why, through the media file and the plain file alike.
TEST_F(HostileFileTest, EntriesThatCannotBeReadFailWithAReason) {
  fs::permissions(dir_.Path(), fs::perms(0755));
  const std::string unreadable = dir_.Path("unreadable.wav");
  fs::copy_file(FixturePath("wav-s16.wav"), unreadable);
  fs::permissions(unreadable, fs::perms(0200));
  const std::string before = FileBytes(unreadable);
  fs::create_symlink("loop b.wav", dir_.Path("loop a.wav"));
  fs::create_symlink("loop a.wav", dir_.Path("loop b.wav"));
  fs::create_symlink("itself.wav", dir_.Path("itself.wav"));
  fs::create_symlink("gone.wav", dir_.Path("dangling.wav"));
  ASSERT_EQ(mkfifo(dir_.Path("pipe").c_str(), 0600), 0);
  fs::create_symlink("pipe", dir_.Path("pipe link.wav"));
  // The program opens its media module as its own user; the user below may not even enter the
  // folder the module was built in (a checkout in a private folder).
  ASSERT_EQ(ProbeFile(FixturePath("wav-s16.wav")).status, B_OK);

  const struct {
    std::string name;
    status_t expected;
  } cases[] = {
      {"unreadable.wav", B_PERMISSION_DENIED}, {"loop a.wav", B_LINK_LIMIT},  {"itself.wav", B_LINK_LIMIT},
      {"dangling.wav", B_ENTRY_NOT_FOUND},     {"pipe link.wav", B_BAD_TYPE},
  };
  for (const auto& c : cases) {
    entry_ref ref;
    ASSERT_EQ(get_ref_for_path(dir_.Path(c.name).c_str(), &ref), B_OK) << c.name;
    AsUnprivilegedUser user;
    BMediaFile media(&ref);
    EXPECT_EQ(media.InitCheck(), c.expected) << c.name;
    EXPECT_EQ(media.CountTracks(), 0) << c.name;
    BFile file(&ref, B_READ_ONLY);
    EXPECT_EQ(file.InitCheck(), c.expected) << c.name;
    EXPECT_STRNE(StatusText(c.expected), StatusText(B_ERROR)) << c.name;
  }
  EXPECT_EQ(FileBytes(unreadable), before);
}

// Headers that state lengths, durations, paddings, rates and channel counts no real file holds:
// the probe counts what the file holds, or refuses it, at once.
TEST_F(HostileFileTest, CraftedHeadersGiveWhatTheFileHoldsOrFail) {
  for (const CraftedFile& file : CraftedFiles()) {
    const std::string path = dir_.Path(file.name);
    WriteFile(path, file.bytes);
    const Probe probe = ProbeFile(path);
    ExpectSane(probe, file.name);
    if (probe.track_status != B_OK) continue;
    EXPECT_LE(probe.frames, int64(file.bytes.size()) * 8192) << file.name;
    EXPECT_LE(AudioOf(probe.format).frame_rate, 1 << 23) << file.name;
    if (probe.format.type == B_MEDIA_RAW_AUDIO) {
      const int64 frame_bytes = int64(AudioOf(probe.format).channel_count);
      EXPECT_LE(probe.frames * frame_bytes, int64(file.bytes.size())) << file.name;
    }
  }
}

// Files the kernel makes up claim a size they do not hold (or none, or one without end): they
// are no audio, behind a link too, and refused before they are read.
TEST_F(HostileFileTest, KernelFilesAreRefusedAtOnce) {
  for (const char* target : {"/proc/self/pagemap", "/proc/self/status", "/sys/devices/system/cpu/online"}) {
    const std::string link = dir_.Path("link.mp3");
    fs::remove(link);
    fs::create_symlink(target, link);
    for (const std::string& path : {std::string(target), link}) {
      entry_ref ref;
      ASSERT_EQ(get_ref_for_path(path.c_str(), &ref), B_OK) << path;
      auto start = std::chrono::steady_clock::now();
      BMediaFile media(&ref);
      EXPECT_LT(std::chrono::steady_clock::now() - start, kPromptly) << path;
      EXPECT_EQ(media.InitCheck(), B_BAD_TYPE) << path;
      EXPECT_EQ(media.CountTracks(), 0) << path;
    }
  }
}

// A gigabyte of zeros, alone or after the audio, holds no audio: the probe stops reading them.
TEST_F(HostileFileTest, ZerosBeyondAnyAudioAreNotReadToTheirEnd) {
  const std::string zeros = dir_.Path("zeros.mp3");
  fs::copy_file(FixturePath("mp3-cbr128.mp3"), dir_.Path("padded.mp3"));
  for (const std::string& path : {zeros, dir_.Path("padded.mp3")}) {
    WriteFile(zeros, "");
    fs::resize_file(path, uint64_t(1) << 30);
    const Probe probe = ProbeFile(path);
    ExpectSane(probe, path);
    EXPECT_EQ(probe.status == B_OK, path != zeros) << path;
  }
}

}  // namespace
