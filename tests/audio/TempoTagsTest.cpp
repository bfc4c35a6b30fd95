/*
 * Writes tempo tags into short drum loops, one per format, and checks that the tags arrive and the
 * audio stays as it was. Make encodes a loop with ffmpeg, Write identifies the file and passes it
 * to the safe writer, and Stored turns what the program reads back into comparable texts. Outside
 * tools, ffprobe and mediainfo, confirm the tag, while the decoded MD5 and the raw chunk bytes
 * confirm the audio. The refusal tests expect a particular status and then compare the file's
 * bytes with a copy read beforehand.
 */
#include "audio/TempoTags.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/media/MonoDecoder.h"
#include "platform/media/SameAudio.h"
#include "platform/media/TagFormat.h"
#include "platform/storage/AcidChunk.h"
#include "platform/storage/Entry.h"
#include "platform/storage/SafeRewrite.h"
#include "platform/testing/Testing.h"
#include "tests/fixtures/BeatAudio.h"
#include "tests/fixtures/Fixtures.h"

namespace fs = std::filesystem;
using platform::TagFormat;

namespace {

// A failed lookup is recorded by EXPECT but does not stop the test, so the ref returned then is
// one that was never filled in.
entry_ref RefFor(const std::string& path) {
  entry_ref ref;
  EXPECT_EQ(get_ref_for_path(path.c_str(), &ref), B_OK) << path;
  return ref;
}

// The tempo tag as ffprobe reads it, from the container's or the stream's tags.
std::string ProbedTempo(const std::string& path) {
  std::string flat =
      Output({"ffprobe", "-v", "error", "-show_entries", "format_tags:stream_tags", "-of", "flat", path});
  // Tag names come in differing case, so the search runs on a lower-case copy. It is converted
  // byte for byte, so an offset found in it also fits the original, from which the value is cut.
  std::string lower = flat;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (const char* key : {"tags.tbpm=\"", "tags.bpm=\"", "tags.tmpo=\""}) {
    size_t at = lower.find(key);
    if (at != std::string::npos) {
      size_t start = at + std::strlen(key);
      return flat.substr(start, flat.find('"', start) - start);
    }
  }
  return "<none>";
}

// The bytes of the first chunk with this id of a RIFF (little-endian sizes) or IFF file.
std::string ChunkBytes(const std::string& path, const char* id, bool big_endian, size_t first = 12) {
  std::string bytes = FileBytes(path);
  // The walk starts behind the 12 bytes of file id, size and form type, and goes on only while a
  // whole 8-byte chunk header is left.
  for (size_t at = first; at + 8 <= bytes.size();) {
    // The cast to uint8_t comes first, as a plain char of 0x80 or more could be widened as a
    // negative number and spoil the size.
    auto b = [&](size_t i) { return uint32_t(uint8_t(bytes[at + 4 + i])); };
    uint32_t size =
        big_endian ? b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3) : b(3) << 24 | b(2) << 16 | b(1) << 8 | b(0);
    // Where the chunk claims more bytes than the file has, substr stops at the end of the file.
    if (bytes.compare(at, 4, id) == 0) return bytes.substr(at + 8, size);
    // Chunks start at even offsets: a chunk of 3 bytes takes 8 + 3 + 1 = 12.
    at += 8 + size + (size & 1);
  }
  return "<none>";
}

// For formats that are neither RIFF nor IFF this is empty before and after a write, so there the
// decoded MD5 alone speaks for the audio.
std::string AudioChunk(const std::string& path) {
  std::string bytes = FileBytes(path);
  if (bytes.compare(0, 4, "RIFF") == 0) return ChunkBytes(path, "data", false);
  if (bytes.compare(0, 4, "FORM") == 0) return ChunkBytes(path, "SSND", true);
  return "";
}

struct FormatCase {
  const char* name;
  TagFormat format;
  // Goes between ffmpeg's input and output arguments; when empty, ffmpeg picks the codec from the
  // file extension.
  std::vector<std::string> encode;
  // What our reading, ffprobe and mediainfo find after 128.37 is written (ffprobe 5.1 reads
  // neither the ID3 chunk of a WAV file nor the MP4 tempo atom).
  std::vector<std::string> stored;
  const char* probed;
  // Also tells whether rounding is expected: "128" stands for a tag that holds whole numbers,
  // "128.37" for one that keeps the fraction.
  const char* mediainfo;
};

// Tests below pick the WAV case as kFormats[0] and the FLAC case as kFormats[3], so a new format
// belongs at the end.
const FormatCase kFormats[] = {
    {"loop.wav", TagFormat::kWav, {}, {"ID3 TBPM 128", "acid 128.37"}, "<none>", "128"},
    {"loop.aiff", TagFormat::kAiff, {}, {"ID3 TBPM 128"}, "128", "128"},
    {"loop.mp3", TagFormat::kMp3, {"-c:a", "libmp3lame", "-b:a", "128k"}, {"ID3 TBPM 128"}, "128", "128"},
    {"loop.flac", TagFormat::kFlac, {}, {"Vorbis BPM 128.37"}, "128.37", "128.37"},
    {"loop.ogg", TagFormat::kOggVorbis, {"-c:a", "libvorbis"}, {"Vorbis BPM 128.37"}, "128.37", "128.37"},
    {"loop.opus", TagFormat::kOggOpus, {"-c:a", "libopus"}, {"Vorbis BPM 128.37"}, "128.37", "128.37"},
    {"loop.m4a", TagFormat::kMp4, {"-c:a", "aac"}, {"MP4 tmpo 128"}, "<none>", "128"},
};

std::vector<std::string> Stored(const std::string& path, TagFormat format) {
  std::vector<std::string> texts;
  for (const audio::StoredTempo& stored : audio::ReadTempoTags(path, format)) {
    char value[32];
    // Whole tempos print without decimals, others with two: 128 gives "128", 90.5 gives "90.50".
    // The expected texts in kFormats depend on this.
    bool whole = stored.tempo == float(int(stored.tempo));
    std::snprintf(value, sizeof value, whole ? "%.0f" : "%.2f", double(stored.tempo));
    texts.push_back(std::string(stored.source) + " " + value);
  }
  return texts;
}

class TempoTagsTest : public testing::Test {
 protected:
  // The source loop is made once per test and reused. Dropping the metadata while encoding makes
  // the file start without a tempo tag, which the format test relies on.
  std::string Make(const FormatCase& c) const {
    std::string wav = dir_.Path("source.wav");
    if (!fs::exists(wav)) {
      EXPECT_TRUE(MakeBeatAudio(wav, Beat::kDrums, 128, BarsLength(128, 2)));
    }
    std::string path = dir_.Path(c.name);
    std::vector<std::string> arguments = {"-i", wav};
    arguments.insert(arguments.end(), c.encode.begin(), c.encode.end());
    arguments.insert(arguments.end(), {"-map_metadata", "-1", path});
    EXPECT_TRUE(RunFfmpeg(arguments)) << c.name;
    return path;
  }
  // The identity is taken just before the write, so the file counts as unchanged since it was
  // opened. Tests of a file that did change call the writer themselves with an older identity.
  static status_t Write(const std::string& path, float tempo, bool* rounded = nullptr) {
    platform::FileIdentity opened;
    EXPECT_EQ(platform::IdentifyFile(path, &opened), B_OK);
    bool ignored = false;
    entry_ref ref = RefFor(path);
    return audio::WriteTempoTagsSafely(&ref, opened, tempo, 8, rounded != nullptr ? rounded : &ignored);
  }

  // New for each test, which lets tests count its entries to find a copy left behind.
  TempDir dir_;
};

class EveryFormatTest : public TempoTagsTest, public testing::WithParamInterface<FormatCase> {};

TEST_P(EveryFormatTest, GetsItsOwnTagAndKeepsItsAudio) {
  {
    const FormatCase& c = GetParam();
    std::string path = Make(c);
    entry_ref ref = RefFor(path);
    ASSERT_EQ(platform::TagFormatOf(&ref), c.format) << c.name;
    EXPECT_TRUE(Stored(path, c.format).empty()) << c.name;
    std::string md5 = DecodedMd5(path);
    std::string audio = AudioChunk(path);
    // Two failed decodes would compare as equal, so an empty sum must end the test here.
    ASSERT_FALSE(md5.empty());

    bool rounded = false;
    ASSERT_EQ(Write(path, 128.37f, &rounded), B_OK) << c.name;
    EXPECT_EQ(Stored(path, c.format), c.stored) << c.name;
    EXPECT_EQ(ProbedTempo(path), c.probed) << c.name;
    EXPECT_EQ(Output({"mediainfo", "--Inform=General;%BPM%", path}), std::string(c.mediainfo) + "\n") << c.name;
    // True where a tag had to drop the fraction. WAV counts as rounded too: its acid chunk keeps
    // 128.37, but its ID3 tag holds 128.
    EXPECT_EQ(rounded, std::string(c.mediainfo) == "128") << c.name;
    EXPECT_EQ(DecodedMd5(path), md5) << c.name;
    EXPECT_EQ(AudioChunk(path), audio) << c.name;
    // Compared with itself the file must match, which shows that the comparison can read this
    // format at all.
    EXPECT_EQ(platform::CompareAudioData(&ref, &ref), B_OK);

    // Written again, each tag is replaced, not added.
    ASSERT_EQ(Write(path, 90.5f), B_OK) << c.name;
    std::vector<std::string> again = Stored(path, c.format);
    // WAV must still have two entries, ID3 and acid, and the other formats one; an appended tag
    // would raise the count.
    ASSERT_EQ(again.size(), c.stored.size()) << c.name;
    EXPECT_EQ(DecodedMd5(path), md5) << c.name;
    EXPECT_EQ(AudioChunk(path), audio) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, EveryFormatTest, testing::ValuesIn(kFormats),
                         [](const testing::TestParamInfo<FormatCase>& format) {
                           // The extension names the case, "loop.wav" becoming "wav". GoogleTest
                           // needs names that are unique and free of dots.
                           std::string name = format.param.name;
                           return name.substr(name.find('.') + 1);
                         });

TEST_F(TempoTagsTest, TheNewFileKeepsThePermissionsAndAttributesAndNoCopyIsLeft) {
  std::string path = Make(kFormats[3]);
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  // The value contains zero bytes, so its length is given explicitly here and again in the
  // comparison below.
  ASSERT_EQ(setxattr(path.c_str(), "user.BPM", "\x00\x00\x00\x43", 4, 0), 0);
  ASSERT_EQ(setxattr(path.c_str(), "user.note", "take 2", 6, 0), 0);
  struct stat before {};
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  ASSERT_EQ(Write(path, 128), B_OK);
  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  // A different inode shows that a new file took the old one's place, so mode, owner and
  // attributes had to be carried over to it.
  EXPECT_NE(after.st_ino, before.st_ino);
  EXPECT_EQ(RawAttribute(path, "user.BPM"), std::string("\x00\x00\x00\x43", 4));
  EXPECT_EQ(RawAttribute(path, "user.note"), "take 2");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir_.Path())) names.push_back(entry.path().filename());
  // Directory entries come in no fixed order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"loop.flac", "source.wav"}));
}

TEST_F(TempoTagsTest, RefusedWritesLeaveTheFileAsItWas) {
  std::string path = Make(kFormats[0]);
  std::string bytes = FileBytes(path);
  platform::FileIdentity opened;
  ASSERT_EQ(platform::IdentifyFile(path, &opened), B_OK);
  entry_ref ref = RefFor(path);
  bool rounded = false;
  // Captures opened by reference, so each call uses the identity taken last.
  auto write = [&] { return audio::WriteTempoTagsSafely(&ref, opened, 128, 8, &rounded); };

  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  EXPECT_EQ(write(), B_PERMISSION_DENIED);
  ASSERT_EQ(chmod(path.c_str(), 0644), 0);
  // Identified again after the mode changes, so that the next refusal is not owed to an outdated
  // identity.
  ASSERT_EQ(platform::IdentifyFile(path, &opened), B_OK);

  // Without write permission on the directory, no copy can be created beside the file or renamed
  // over it.
  ASSERT_EQ(chmod(dir_.Path().c_str(), 0555), 0);
  EXPECT_EQ(write(), B_NOT_ALLOWED);
  ASSERT_EQ(chmod(dir_.Path().c_str(), 0755), 0);
  EXPECT_EQ(FileBytes(path), bytes);

  // Changed since it was opened: written to, or another file moved into its place.
  WriteFile(path, bytes + "x");
  EXPECT_EQ(write(), B_BUSY);
  EXPECT_EQ(FileBytes(path), bytes + "x");
  WriteFile(path, bytes);
  ASSERT_EQ(platform::IdentifyFile(path, &opened), B_OK);
  std::string other = dir_.Path("other.wav");
  // The newcomer has the same bytes, so the refusal cannot come from comparing contents.
  WriteFile(other, bytes);
  fs::rename(other, path);
  EXPECT_EQ(write(), B_BUSY);
  EXPECT_TRUE(Stored(path, TagFormat::kWav).empty());
  fs::remove(path);
  EXPECT_EQ(write(), B_ENTRY_NOT_FOUND);
}

TEST_F(TempoTagsTest, ACopyWhoseAudioChangedNeverReplacesTheOriginal) {
  std::string path = Make(kFormats[0]);
  std::string bytes = FileBytes(path);
  platform::FileIdentity opened;
  ASSERT_EQ(platform::IdentifyFile(path, &opened), B_OK);
  entry_ref ref = RefFor(path);
  auto spoil = [](const std::string& copy) {
    std::string content = FileBytes(copy);
    // XOR with a nonzero value changes the byte whatever it was.
    content[content.size() - 10] ^= 0x55;
    WriteFile(copy, content);
    return status_t(B_OK);
  };
  // The file itself is held while it is rewritten: the check compares with a copy made before.
  TempDir elsewhere;
  WriteFile(elsewhere.Path("reference.wav"), bytes);
  entry_ref reference = RefFor(elsewhere.Path("reference.wav"));
  auto check = [&](int, const std::string& copy) {
    entry_ref copied = RefFor(copy);
    return platform::CompareAudioData(&reference, &copied);
  };
  platform::RewriteSteps steps;
  steps.edit = spoil;
  // Passes any tags, leaving the audio check to decide the outcome.
  steps.check_tags = [](int, const std::string&) { return status_t(B_OK); };
  steps.check_audio = check;
  EXPECT_EQ(platform::RewriteFile(path, opened, steps), B_MISMATCHED_VALUES);
  EXPECT_EQ(FileBytes(path), bytes);
  // Just source.wav and loop.wav: the spoiled copy is gone. The reference lies in another
  // directory and does not count.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 2);
}

// A disk of its own: a small one that fills up, or one mounted read-only. Only where this
// process may mount one (as root).
class SmallDisk {
 public:
  // If the mount fails, a plain directory remains and Mounted() is false; the test must then skip,
  // as the directory would have the space of the disk around it.
  SmallDisk(const std::string& path, const char* options) : path_(path) {
    fs::create_directory(path);
    mounted_ = mount("tmpfs", path.c_str(), "tmpfs", 0, options) == 0;
  }
  ~SmallDisk() {
    // Detaching works even while a file on the disk is still open. It happens at the end of the
    // test body, before the fixture's directory goes.
    if (mounted_) umount2(path_.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }
  void MakeReadOnly() { mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr); }

 private:
  std::string path_;
  bool mounted_ = false;
};

TEST_F(TempoTagsTest, AFullOrReadOnlyDiskLeavesTheFileAsItWas) {
  std::string wav = Make(kFormats[0]);
  SmallDisk disk(dir_.Path("disk"), "size=1200k");
  if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
  // Nearly half the disk: its copy does not fit beside it.
  std::string path = dir_.Path("disk/loop.wav");
  std::string bytes = FileBytes(wav);
  bytes += std::string(600 * 1024 - bytes.size() % 1024, '\0');
  ASSERT_TRUE(RunFfmpeg({"-i", wav, "-af", "apad=whole_dur=3.5", path}));
  std::string before = FileBytes(path);
  // A much smaller file would leave room for its copy, and the write would succeed instead of
  // running out of space.
  ASSERT_GT(before.size(), 600'000u);
  EXPECT_EQ(Write(path, 128), B_DEVICE_FULL);
  EXPECT_EQ(FileBytes(path), before);
  // The unfinished copy must be removed as well, or it would go on filling the disk.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path("disk")), fs::directory_iterator()), 1);

  disk.MakeReadOnly();
  // The disk is still too small too, but being read-only is what has to be reported.
  EXPECT_EQ(Write(path, 128), B_READ_ONLY_DEVICE);
  EXPECT_EQ(FileBytes(path), before);
}

TEST_F(TempoTagsTest, TheAcidChunkIsAddedOnceAfterAnOddChunkAndFixesTheRiffSize) {
  std::string path = Make(kFormats[0]);
  // A last chunk of odd size without its pad byte, as some writers leave it.
  std::string bytes = FileBytes(path) + std::string(
                                            "note\x03\x00\x00\x00"
                                            "abc",
                                            11);
  auto riff_size = [](const std::string& content) {
    return uint32_t(uint8_t(content[4])) | uint32_t(uint8_t(content[5])) << 8 | uint32_t(uint8_t(content[6])) << 16 |
           uint32_t(uint8_t(content[7])) << 24;
  };
  WriteFile(path, bytes);
  float tempo = 0;
  // A sound WAV file without the chunk gives this status, unlike a file that is no WAV at all,
  // which gives B_BAD_TYPE below.
  EXPECT_EQ(platform::ReadAcidTempo(path, &tempo), B_NAME_NOT_FOUND);
  ASSERT_EQ(platform::WriteAcidTempo(path, 128.5f, 16), B_OK);
  std::string added = FileBytes(path);
  // One pad byte for the odd "note" chunk, 8 bytes of chunk header and 24 of content.
  EXPECT_EQ(added.size(), bytes.size() + 1 + 8 + 24);
  // The RIFF size leaves out the 8 bytes of the id and the size field itself.
  EXPECT_EQ(riff_size(added), added.size() - 8);
  EXPECT_EQ(added[bytes.size()], '\0');
  ASSERT_EQ(platform::ReadAcidTempo(path, &tempo), B_OK);
  // 128.5, like 97.25 below, is exact in binary, so the floats can be compared without a
  // tolerance.
  EXPECT_EQ(tempo, 128.5f);
  std::string acid = ChunkBytes(path, "acid", false);
  ASSERT_EQ(acid.size(), 24u);
  EXPECT_EQ(uint8_t(acid[12]), 16);

  ASSERT_EQ(platform::WriteAcidTempo(path, 97.25f, 8), B_OK);
  // The second write replaces the values in the existing chunk, so the file does not grow.
  EXPECT_EQ(FileBytes(path).size(), added.size());
  ASSERT_EQ(platform::ReadAcidTempo(path, &tempo), B_OK);
  EXPECT_EQ(tempo, 97.25f);
  EXPECT_EQ(uint8_t(ChunkBytes(path, "acid", false)[12]), 8);
  // No bar count known: the beats stay.
  ASSERT_EQ(platform::WriteAcidTempo(path, 96, 0), B_OK);
  EXPECT_EQ(uint8_t(ChunkBytes(path, "acid", false)[12]), 8);
  ASSERT_EQ(platform::ReadAcidTempo(path, &tempo), B_OK);
  EXPECT_EQ(tempo, 96);
  EXPECT_NE(DecodedMd5(path), "");

  // Cut short, the file's last chunk runs past its end: a chunk added there would be lost in it.
  std::string cut = FileBytes(path).substr(0, 200);
  WriteFile(path, cut);
  EXPECT_EQ(platform::WriteAcidTempo(path, 1, 1), B_DAMAGED_CHUNKS);
  EXPECT_EQ(FileBytes(path), cut);

  std::string text = dir_.Path("text.wav");
  WriteFile(text, "RIFX not a wave");
  EXPECT_EQ(platform::ReadAcidTempo(text, &tempo), B_BAD_TYPE);
  EXPECT_EQ(platform::WriteAcidTempo(text, 1, 1), B_BAD_TYPE);
  EXPECT_EQ(FileBytes(text), "RIFX not a wave");
}

TEST_F(TempoTagsTest, AFormatWithoutATempoTagIsRefused) {
  std::string path = dir_.Path("loop.au");
  // Built directly, as Make needs a FormatCase and this format has none.
  ASSERT_TRUE(RunFfmpeg({"-f", "lavfi", "-i", "sine=duration=1", path}));
  std::string bytes = FileBytes(path);
  EXPECT_EQ(Write(path, 128), B_NO_TEMPO_TAG);
  EXPECT_EQ(FileBytes(path), bytes);
}

// The tags and the decoder live in the media module: without it a tagged file shows no tag,
// takes none and gives no audio to detect a tempo in, and is left as it was.
TEST_F(TempoTagsTest, WithoutTheMediaModuleNoTagIsReadOrWrittenAndNoTempoFound) {
  std::string path = Make(kFormats[0]);
  ASSERT_EQ(Write(path, 128), B_OK);
  const std::string bytes = FileBytes(path);
  const std::vector<std::string> stored = Stored(path, kFormats[0].format);
  // With no tag stored at the start, finding none without the module would prove nothing.
  ASSERT_FALSE(stored.empty());
  TempDir empty;
  // Names a file in an empty directory, so there is no module to load.
  UseMediaModule(empty.Path("tempori_media.so").c_str());
  EXPECT_TRUE(audio::ReadTempoTags(path, kFormats[0].format).empty());
  EXPECT_EQ(Write(path, 90), B_NO_TEMPO_TAG);
  std::atomic<bool> cancel = false;
  size_t decoded = 0;
  entry_ref ref = RefFor(path);
  EXPECT_EQ(platform::DecodeMono(&ref, 11025, cancel, [&](const float*, size_t count) { decoded += count; }),
            B_MEDIA_NO_HANDLER);
  EXPECT_EQ(decoded, 0u);
  // Put back before the tags are read again and for tests that run later in this process. The
  // checks since the switch are EXPECTs, which go on after a failure, so this line is still
  // reached.
  UseMediaModule(TEMPORI_MEDIA_MODULE);
  EXPECT_EQ(FileBytes(path), bytes);
  EXPECT_EQ(Stored(path, kFormats[0].format), stored);
}

}  // namespace
