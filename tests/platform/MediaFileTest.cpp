/*
 * Opens audio files through BMediaFile and checks what it says about them: format name, coding,
 * rate, channels, frame count, duration and status codes. Most tests take a fixture or put a file
 * in a temporary directory, hand its path to ReportFor and compare the TrackReport with known
 * figures or with what decoding gives. FormatTest runs one body over a table of FormatFacts. The
 * tests for files that are not audio and for releasing tracks hold a BMediaFile themselves,
 * because they check it while it is alive and count the process's open descriptors around it.
 */
#include "platform/media/MediaFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/storage/Entry.h"
#include "platform/storage/File.h"
#include "tests/fixtures/Fixtures.h"

namespace fs = std::filesystem;

namespace {

// What the last track of a file says, gathered the way an import asks for it.
struct TrackReport {
  // Both statuses start as B_NO_INIT, so a step that was not reached cannot pass for B_OK.
  status_t file_status = B_NO_INIT;
  int32 tracks = 0;
  std::string pretty_name;
  status_t track_status = B_NO_INIT;
  media_format format;
  int64 frames = 0;
  bigtime_t duration = 0;
};

// Works for files that fail to open too: the fields keep their starting values from the point
// where the answers stop. The checks in here are EXPECT and not ASSERT, since ASSERT returns
// without a value and this function has to return one.
TrackReport ReportFor(const std::string& path) {
  TrackReport report;
  entry_ref ref;
  EXPECT_EQ(get_ref_for_path(path.c_str(), &ref), B_OK) << path;
  BMediaFile file(&ref);
  report.file_status = file.InitCheck();
  report.tracks = file.CountTracks();
  media_file_format info;
  if (file.GetFileFormatInfo(&info) == B_OK) report.pretty_name = info.pretty_name;
  // With no tracks this asks for index -1, which gives null, so no separate test for zero is
  // needed.
  BMediaTrack* track = file.TrackAt(report.tracks - 1);
  if (track == nullptr) return report;
  report.track_status = track->InitCheck();
  // Asked whatever InitCheck said: a track with an unknown coding still exists, and its format
  // then reads B_MEDIA_UNKNOWN_TYPE.
  track->EncodedFormat(&report.format);
  report.frames = track->CountFrames();
  report.duration = track->Duration();
  // The track belongs to the file and has to be given back while the file is alive. The report
  // holds its own copies, so it outlasts both.
  EXPECT_EQ(file.ReleaseTrack(track), B_OK);
  return report;
}

// Good for comparing two calls, not as an exact number: listing the directory takes a descriptor
// of its own, which is counted too. It adds the same one to both calls and drops out of the
// comparison.
int CountOpenDescriptors() {
  return int(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// One row of the table below, filled by position, so the order of the fields matters. A row puts 0
// in the field that does not apply to its type.
struct FormatFacts {
  const char* fixture;
  const char* pretty_name;
  media_type type;
  float rate;
  uint32 channels;
  // Raw audio only.
  uint32 byte_order;
  // Encoded audio only.
  float bit_rate;
  int64 frames;
};

// GoogleTest finds this by argument lookup and names the fixture in its output; without it, a
// failing row would show as raw bytes.
void PrintTo(const FormatFacts& facts, std::ostream* out) { *out << facts.fixture; }

class FormatTest : public testing::TestWithParam<FormatFacts> {};

// 0.1 s of every format: the frame counts are exact, without encoder delay or padding.
TEST_P(FormatTest, ReportsTheFactsOfTheLastAudioTrack) {
  const FormatFacts& expected = GetParam();
  TrackReport report = ReportFor(FixturePath(expected.fixture));
  ASSERT_EQ(report.file_status, B_OK);
  EXPECT_EQ(report.tracks, 1);
  EXPECT_EQ(report.pretty_name, expected.pretty_name);
  ASSERT_EQ(report.track_status, B_OK);
  // The type says which member of the format's union holds the values, so a wrong type has to stop
  // the test before either branch reads one.
  ASSERT_EQ(report.format.type, expected.type);
  if (expected.type == B_MEDIA_RAW_AUDIO) {
    EXPECT_EQ(report.format.u.raw_audio.frame_rate, expected.rate);
    EXPECT_EQ(report.format.u.raw_audio.channel_count, expected.channels);
    // Samples of one byte have no byte order, so the 8-bit row expects 0 here.
    EXPECT_EQ(report.format.u.raw_audio.byte_order, expected.byte_order);
  } else {
    EXPECT_EQ(report.format.u.encoded_audio.output.frame_rate, expected.rate);
    EXPECT_EQ(report.format.u.encoded_audio.output.channel_count, expected.channels);
    // Exact comparison works although these are floats: the rates in the table are whole numbers
    // below 2^24, which a float holds without rounding.
    EXPECT_EQ(report.format.u.encoded_audio.bit_rate, expected.bit_rate);
  }
  EXPECT_EQ(report.frames, expected.frames);
  // In microseconds. The frames in each row are a tenth of its rate, such as 4410 at 44100 or 9600
  // at 96000, so one figure serves for the whole table.
  EXPECT_EQ(report.duration, 100000);
}

// Opus decodes at 48000 whatever the source rate was, hence 4800 frames in its row where the other
// encoded rows have 4410.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, FormatTest,
    testing::Values(
        FormatFacts{"wav-u8.wav", "WAV 8-bit PCM", B_MEDIA_RAW_AUDIO, 44100, 2, 0, 0, 4410},
        FormatFacts{"wav-s16.wav", "WAV 16-bit PCM", B_MEDIA_RAW_AUDIO, 44100, 2, B_MEDIA_LITTLE_ENDIAN, 0, 4410},
        FormatFacts{"wav-s24.wav", "WAV 24-bit PCM", B_MEDIA_RAW_AUDIO, 44100, 2, B_MEDIA_LITTLE_ENDIAN, 0, 4410},
        FormatFacts{"wav-s32.wav", "WAV 32-bit PCM", B_MEDIA_RAW_AUDIO, 44100, 2, B_MEDIA_LITTLE_ENDIAN, 0, 4410},
        FormatFacts{"wav-f32.wav", "WAV 32-bit float", B_MEDIA_RAW_AUDIO, 44100, 2, B_MEDIA_LITTLE_ENDIAN, 0, 4410},
        FormatFacts{"wav-mono.wav", "WAV 16-bit PCM", B_MEDIA_RAW_AUDIO, 44100, 1, B_MEDIA_LITTLE_ENDIAN, 0, 4410},
        FormatFacts{"wav-96k.wav", "WAV 16-bit PCM", B_MEDIA_RAW_AUDIO, 96000, 2, B_MEDIA_LITTLE_ENDIAN, 0, 9600},
        FormatFacts{"wav-24k.wav", "WAV 16-bit PCM", B_MEDIA_RAW_AUDIO, 24000, 2, B_MEDIA_LITTLE_ENDIAN, 0, 2400},
        FormatFacts{"aiff.aiff", "AIFF 16-bit PCM", B_MEDIA_RAW_AUDIO, 44100, 2, B_MEDIA_BIG_ENDIAN, 0, 4410},
        FormatFacts{"aifc-sowt.aiff", "AIFF-C 16-bit PCM", B_MEDIA_RAW_AUDIO, 44100, 2, B_MEDIA_LITTLE_ENDIAN, 0, 4410},
        // FLAC and Ogg carry no usable bit rate: it is counted from the packets.
        FormatFacts{"flac.flac", "FLAC", B_MEDIA_ENCODED_AUDIO, 44100, 2, 0, 98720, 4410},
        FormatFacts{"mp3-cbr128.mp3", "MP3", B_MEDIA_ENCODED_AUDIO, 44100, 2, 0, 128000, 4410},
        FormatFacts{"mp3-cbr192.mp3", "MP3", B_MEDIA_ENCODED_AUDIO, 44100, 2, 0, 192000, 4410},
        FormatFacts{"mp3-vbr.mp3", "MP3", B_MEDIA_ENCODED_AUDIO, 44100, 2, 0, 89364, 4410},
        FormatFacts{"vorbis.ogg", "Ogg Vorbis", B_MEDIA_ENCODED_AUDIO, 44100, 2, 0, 38000, 4410},
        FormatFacts{"opus.opus", "Ogg Opus", B_MEDIA_ENCODED_AUDIO, 48000, 2, 0, 161280, 4800},
        FormatFacts{"aac.m4a", "MPEG-4 AAC", B_MEDIA_ENCODED_AUDIO, 44100, 2, 0, 117123, 4410},
        // The picture is a stream after the audio, yet not a track.
        FormatFacts{"mp3-cover.mp3", "MP3", B_MEDIA_ENCODED_AUDIO, 44100, 2, 0, 128000, 4410}));

// Guards the last row of the table: if the fixture lost its picture, that row would still pass but
// would no longer show that a picture is not counted as a track. APIC is the ID3v2 frame that
// holds one.
TEST(MediaFileTest, TheCoverArtFixtureHoldsAPicture) {
  EXPECT_NE(FileBytes(FixturePath("mp3-cover.mp3")).find("APIC"), std::string::npos);
}

TEST(MediaFileTest, ATwoSecondStereoWav) {
  TempDir dir;
  std::string path = dir.Path("two seconds.wav");
  ASSERT_TRUE(MakeWav(path, 44100, 2));
  TrackReport report = ReportFor(path);
  ASSERT_EQ(report.track_status, B_OK);
  EXPECT_EQ(report.format.type, B_MEDIA_RAW_AUDIO);
  EXPECT_EQ(report.format.u.raw_audio.frame_rate, 44100);
  EXPECT_EQ(report.format.u.raw_audio.channel_count, 2u);
  EXPECT_EQ(report.format.u.raw_audio.byte_order, uint32(B_MEDIA_LITTLE_ENDIAN));
  // Two seconds at 44100 frames a second.
  EXPECT_EQ(report.frames, 88200);
  EXPECT_EQ(report.duration, 2000000);
  entry_ref ref;
  get_ref_for_path(path.c_str(), &ref);
  off_t size = 0;
  EXPECT_EQ(BFile(&ref, B_READ_ONLY).GetSize(&size), B_OK);
  // A 44-byte header, then 4 bytes a frame for two 16-bit channels: 352844 bytes in all.
  EXPECT_EQ(size, 44 + 88200 * 4);
}

TEST(MediaFileTest, FrameCountsAre64Bit) {
  // Five billion frames, without taking room.
  TempDir dir;
  std::string path = dir.Path("five billion frames.wav");
  // More than 32 bits can hold: cut to 32 bits, the count would come out as 705032704.
  constexpr uint64 kFrames = 5000000000u;
  ASSERT_TRUE(MakeSparseWav(path, kFrames));

  TrackReport report = ReportFor(path);
  ASSERT_EQ(report.track_status, B_OK);
  EXPECT_EQ(report.frames, int64(kFrames));
  // At 8000 frames a second this is 625000 seconds, or 625000000000 microseconds, which also needs
  // 64 bits.
  EXPECT_EQ(report.duration, int64(kFrames / 8000 * 1000000));
}

// ASF records no WMA delay or padding: a file counts what decoding it gives, one frame per packet
// but the first, whose length depends on the rate and the coding's version.
TEST(MediaFileTest, WmaFilesCountWhatDecodingGives) {
  TempDir dir;
  for (const char* coding : {"wmav1", "wmav2"}) {
    for (const char* rate : {"8000", "16000", "22050", "32000", "44100", "48000"}) {
      // Rate and coding are both in the name, so the twelve files do not collide in the shared
      // directory.
      const std::string path = dir.Path(std::string(rate) + "." + coding + ".wma");
      const std::string decoded = path + ".raw";
      ASSERT_TRUE(RunFfmpeg({"-f", "lavfi", "-i", std::string("sine=sample_rate=") + rate + ":duration=0.5", "-ac", "2",
                             "-c:a", coding, path}))
          << path;
      // Raw 16-bit output has no header, so its size alone gives the frame count: two channels
      // make 4 bytes a frame.
      ASSERT_TRUE(RunFfmpeg({"-i", path, "-f", "s16le", decoded})) << path;
      TrackReport report = ReportFor(path);
      ASSERT_EQ(report.track_status, B_OK) << path;
      EXPECT_EQ(report.frames, int64(FileBytes(decoded).size() / 4)) << path;
    }
  }
}

TEST(MediaFileTest, TruncatedFilesCountTheFramesTheyHold) {
  TempDir dir;
  struct Case {
    const char* fixture;
    // Bytes kept from the start of the fixture.
    size_t kept;
    int64 frames;
  } cases[] = {
      // The header claims 4410 frames; (9000 - 44) / 4 are there.
      {"wav-s16.wav", 9000, 2239},
      // A whole header and nothing after it.
      {"wav-s16.wav", 44, 0},
      // The tag frame, two whole frames and one cut short, less the encoder delay.
      {"mp3-cbr128.mp3", 1500, 3 * 1152 - 1105},
  };
  for (const Case& c : cases) {
    std::string path = dir.Path(std::string("cut ") + c.fixture);
    // Both WAV cases use the same path, so the 44-byte file has to replace the 9000-byte one
    // completely.
    WriteFile(path, FileBytes(FixturePath(c.fixture)).substr(0, c.kept));
    TrackReport report = ReportFor(path);
    // Holds for the bare header too: a track with no frames is still a good track.
    ASSERT_EQ(report.track_status, B_OK) << c.fixture;
    EXPECT_EQ(report.frames, c.frames) << c.fixture;
    // Adding 22050, half the rate, rounds to the nearest microsecond: 2239 frames last 50770.98,
    // which gives 50771. Zero frames still give 0.
    EXPECT_EQ(report.duration, (c.frames * 1000000 + 22050) / 44100) << c.fixture;
  }
}

TEST(MediaFileTest, AnyFileNameOpens) {
  TempDir dir;
  // Quotes, letters outside ASCII, spaces at both ends and a colon, which makes a name look like
  // an address with a scheme in front.
  for (const char* name : {"it's a \"take\".flac", "Übung – ½ tempo.mp3", "  spaced  out  .wav", "take:1.wav"}) {
    // The fixture follows the extension, so name and content agree and the name is the one thing
    // out of the ordinary. All three fixtures hold 4410 frames.
    std::string fixture = fs::path(name).extension() == ".flac"  ? "flac.flac"
                          : fs::path(name).extension() == ".mp3" ? "mp3-cbr128.mp3"
                                                                 : "wav-s16.wav";
    fs::copy_file(FixturePath(fixture), dir.Path(name));
    TrackReport report = ReportFor(dir.Path(name));
    EXPECT_EQ(report.track_status, B_OK) << name;
    EXPECT_EQ(report.frames, 4410) << name;
  }
}

TEST(MediaFileTest, AnUnknownCodingOpensButItsTrackDoesNot) {
  TempDir dir;
  std::string bytes = FileBytes(FixturePath("wav-s16.wav"));
  // The coding tag of the format chunk, set to one no decoder knows.
  bytes[20] = 0x34;
  // The tag is stored low byte first, so the two bytes read as 0x1234.
  bytes[21] = 0x12;
  WriteFile(dir.Path("unknown.wav"), bytes);
  TrackReport report = ReportFor(dir.Path("unknown.wav"));
  EXPECT_EQ(report.file_status, B_OK);
  EXPECT_EQ(report.pretty_name, "WAV (unknown coding)");
  EXPECT_EQ(report.tracks, 1);
  // The container is readable, so the file opens and counts its track; the missing decoder shows
  // up in the track's status alone.
  EXPECT_EQ(report.track_status, B_MEDIA_NO_HANDLER);
  EXPECT_EQ(report.format.type, B_MEDIA_UNKNOWN_TYPE);
}

// Nothing that is not audio opens, crashes, blocks or prints anything.
TEST(MediaFileTest, WhatIsNotAudioFailsQuietly) {
  TempDir dir;
  // A fixed seed gives the same noise on every run, so a failure can be repeated.
  std::mt19937 random(8);
  std::string noise(20000, '\0');
  for (char& byte : noise) byte = char(random());
  std::string wav = FileBytes(FixturePath("wav-s16.wav"));
  std::string m4a = FileBytes(FixturePath("aac.m4a"));
  WriteFile(dir.Path("empty.wav"), "");
  WriteFile(dir.Path("noise.mp3"), noise);
  WriteFile(dir.Path("notes.txt"), "Verse at 120, chorus at 128.\n");
  WriteFile(dir.Path("lyrics.srt"), "1\n00:00:01,000 --> 00:00:02,000\nLa la la\n\n");
  // Stops before the last four header bytes, the size of the data. With all 44 bytes the file
  // opens and has zero frames.
  WriteFile(dir.Path("header only.wav"), wav.substr(0, 40));
  WriteFile(dir.Path("cut.m4a"), m4a.substr(0, 1200));
  // A plain open of a pipe for reading waits until someone writes to it, and nobody does here. The
  // file's kind therefore has to be checked first. The playlist list.m3u8 names this pipe, so
  // following it would hang as well.
  ASSERT_EQ(mkfifo(dir.Path("pipe.wav").c_str(), 0600), 0);
  fs::create_directory(dir.Path("folder.wav"));
  // Playlists name other files and addresses, which are never opened.
  WriteFile(dir.Path("list.m3u8"), "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\npipe.wav\n#EXT-X-ENDLIST\n");
  WriteFile(dir.Path("remote.m3u8"), "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\nhttp://127.0.0.1:9/a.mp3\n");
  // The file named here is good audio, so the list would open if its entry were followed.
  WriteFile(dir.Path("concat.ffconcat"), "ffconcat version 1.0\nfile " + FixturePath("wav-s16.wav") + "\n");
  // A sound media file, but with a picture and no audio.
  ASSERT_TRUE(RunFfmpeg({"-f", "lavfi", "-i", "color=c=red:s=8x8", "-frames:v", "1", dir.Path("cover.png")}));

  struct Case {
    const char* name;
    status_t expected;
  } cases[] = {
      {"empty.wav", B_MEDIA_NO_HANDLER},
      {"noise.mp3", B_MEDIA_NO_HANDLER},
      {"notes.txt", B_MEDIA_NO_HANDLER},
      {"lyrics.srt", B_MEDIA_NO_HANDLER},
      {"header only.wav", B_MEDIA_NO_HANDLER},
      {"cut.m4a", B_MEDIA_NO_HANDLER},
      {"list.m3u8", B_MEDIA_NO_HANDLER},
      {"remote.m3u8", B_MEDIA_NO_HANDLER},
      {"concat.ffconcat", B_MEDIA_NO_HANDLER},
      {"cover.png", B_MEDIA_NO_HANDLER},
      {"pipe.wav", B_BAD_TYPE},
      {"folder.wav", B_BAD_TYPE},
      {"missing.wav", B_ENTRY_NOT_FOUND},
  };
  // Counted before the capture starts and again after it ends, because the capture holds
  // descriptors of its own.
  int descriptors = CountOpenDescriptors();
  testing::internal::CaptureStderr();
  for (const Case& c : cases) {
    entry_ref ref;
    // Succeeds for missing.wav too: a ref can name an entry that does not exist, and opening it is
    // what fails.
    ASSERT_EQ(get_ref_for_path(dir.Path(c.name).c_str(), &ref), B_OK);
    BMediaFile file(&ref);
    EXPECT_EQ(file.InitCheck(), c.expected) << c.name;
    EXPECT_EQ(file.CountTracks(), 0) << c.name;
    media_file_format info;
    // The error from opening is kept and given again here.
    EXPECT_EQ(file.GetFileFormatInfo(&info), c.expected) << c.name;
    EXPECT_EQ(file.TrackAt(-1), nullptr) << c.name;
    EXPECT_EQ(file.TrackAt(0), nullptr) << c.name;
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(CountOpenDescriptors(), descriptors);
}

TEST(MediaFileTest, FilesAreClosedAndTracksReleased) {
  int descriptors = CountOpenDescriptors();
  entry_ref ref;
  ASSERT_EQ(get_ref_for_path(FixturePath("mp3-cover.mp3").c_str(), &ref), B_OK);
  BMediaFile file(&ref);
  // The file is alive but no track has been asked for, and it holds no descriptor in the meantime.
  EXPECT_EQ(CountOpenDescriptors(), descriptors);
  BMediaTrack* first = file.TrackAt(0);
  BMediaTrack* second = file.TrackAt(0);
  ASSERT_NE(first, nullptr);
  // Asking twice for one index gives two separate tracks, so releasing the first leaves the second
  // usable.
  EXPECT_NE(first, second);
  EXPECT_EQ(file.ReleaseTrack(first), B_OK);
  // After its release the track is no longer one of the file's, so a second release is refused, as
  // is null.
  EXPECT_EQ(file.ReleaseTrack(first), B_BAD_VALUE);
  EXPECT_EQ(file.ReleaseTrack(nullptr), B_BAD_VALUE);
  // The second track goes with the file.
  EXPECT_EQ(second->CountFrames(), 4410);
}

TEST(MediaFileTest, ReadingAFileChangesNothingInIt) {
  TempDir dir;
  std::string path = dir.Path("take.flac");
  fs::copy_file(FixturePath("flac.flac"), path);
  std::string before = FileBytes(path);
  // Writing the same bytes back would pass the comparison of contents but move this time.
  fs::file_time_type modified = fs::last_write_time(path);
  TrackReport report = ReportFor(path);
  EXPECT_EQ(report.track_status, B_OK);
  EXPECT_EQ(FileBytes(path), before);
  EXPECT_EQ(fs::last_write_time(path), modified);
}

}  // namespace
