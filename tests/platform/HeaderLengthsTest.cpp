// An import reads a file's length from its headers where they agree with the file: every file
// gives the same facts that way as by counting every packet, and the headers are used where
// they can be.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/media/AudioProbe.h"
#include "platform/media/FileBytes.h"
#include "platform/media/FlacLength.h"
#include "platform/media/MediaFile.h"
#include "platform/media/Mp3FrameHeader.h"
#include "platform/media/Mp3Frames.h"
#include "platform/media/Mp3InfoTag.h"
#include "platform/media/OggLength.h"
#include "platform/media/WavLength.h"
#include "platform/storage/Entry.h"
#include "tests/fixtures/Fixtures.h"

namespace fs = std::filesystem;

namespace {

// What a probe tells of a file, compared as a whole between the two ways of finding its length.
// The defaults of -1 and B_NO_INIT mark what was not reached, so that a missing track is not
// mistaken for one of zero frames.
struct Facts {
  status_t status = B_NO_INIT;
  std::string name;
  int32 tracks = 0;
  status_t track_status = B_NO_INIT;
  media_type type = B_MEDIA_UNKNOWN_TYPE;
  float bit_rate = 0;
  int64 frames = -1;
  bigtime_t duration = -1;

  // Being defaulted, it takes in a field added later. The bit rate is compared exactly too: both
  // ways have to arrive at the same float, not at a close one.
  bool operator==(const Facts&) const = default;
};

// gtest finds this by its argument and prints both sides with it when a comparison fails;
// otherwise it would show raw bytes. Tracks and type are compared but not printed.
void PrintTo(const Facts& facts, std::ostream* out) {
  *out << facts.name << " status " << facts.status << "/" << facts.track_status << ", " << facts.frames << " frames, "
       << facts.duration << " us, " << facts.bit_rate << " bit/s";
}

// Probes the file with its length taken from headers where they agree, or from every packet.
// Errors are recorded in the facts and not asserted, so a damaged file passes when both ways
// refuse it alike.
Facts Probe(const std::string& path, bool headers) {
  Facts facts;
  entry_ref ref;
  EXPECT_EQ(get_ref_for_path(path.c_str(), &ref), B_OK);
  BMediaFile file(platform::ProbeAudioFile(
      &ref, nullptr, headers ? platform::LengthSource::kHeadersWhereTheyAgree : platform::LengthSource::kEveryPacket));
  facts.status = file.InitCheck();
  media_file_format info;
  if (file.GetFileFormatInfo(&info) == B_OK) facts.name = info.pretty_name;
  facts.tracks = file.CountTracks();
  // The last track is the one described: index 0 for a single track, -1 for none. Without a track
  // the remaining facts keep their defaults.
  if (BMediaTrack* track = file.TrackAt(facts.tracks - 1)) {
    facts.track_status = track->InitCheck();
    media_format format;
    track->EncodedFormat(&format);
    facts.type = format.type;
    // encoded_audio is the part of the format that goes with this type; for any other the bit rate
    // stays 0.
    if (format.type == B_MEDIA_ENCODED_AUDIO) facts.bit_rate = format.u.encoded_audio.bit_rate;
    facts.frames = track->CountFrames();
    facts.duration = track->Duration();
    // The track is given back to the file it came from, after its last use and before the file
    // itself goes.
    file.ReleaseTrack(track);
  }
  return facts;
}

// What each header reader makes of the file, as the probe asks it; none when it declines.
std::optional<int64> ReadHeader(const std::string& path,
                                const std::function<std::optional<int64>(const platform::FileBytes&)>& reader) {
  // The descriptor is opened and closed here and only lent to the reader, which must be done with
  // it on return. platform::FileBytes wraps the descriptor and the file's size, unlike the
  // fixtures' ::FileBytes, which returns a file's contents as a string.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  EXPECT_GE(fd, 0) << path;
  const std::optional<int64> result = reader(platform::FileBytes(fd, int64(fs::file_size(path))));
  close(fd);
  return result;
}

// The one reader that should answer for a file: for an Info or Xing tag, for a walk over MP3 frame
// headers, for FLAC's stream information, for a WAV whose sizes overflowed, or for Ogg pages.
// kNone means that all five decline.
enum class Header { kNone, kMp3Tag, kMp3Frames, kFlacInfo, kWavOverflow, kOggPages };

struct Case {
  // A label for failures, whose extension is also given to the file that is made.
  const char* name;
  // Makes the file at the path; false when that failed.
  std::function<bool(const std::string&)> make;
  // The header the file's length may be read from, or none: its reader must decline the file.
  Header header;
};

// Lets gtest show a failing case by its name, where it would otherwise print the bytes of the
// struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

std::function<bool(const std::string&)> Fixture(const char* name) {
  // The name is captured as a pointer, so it has to outlive the table, as string literals do.
  // copy_file() throws when it cannot copy, so a failure here ends the test by exception and not
  // by false.
  return [name](const std::string& path) { return fs::copy_file(FixturePath(name), path); };
}

// One second of a tone, coded by ffmpeg with these options.
std::function<bool(const std::string&)> Encoded(std::vector<std::string> options) {
  return [options](const std::string& path) {
    // 1.3 seconds at 44100 Hz are 57330 samples, or 49.8 MP3 frames of 1152, so the sound does not
    // end on a frame's edge.
    std::vector<std::string> arguments = {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=1.3"};
    // ffmpeg applies options to the file named after them, so standing between input and path
    // these act on the output: "-t 0.37" shortens it. They may also bring in a second input, as
    // the cover case does with its picture.
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(path);
    return RunFfmpeg(arguments);
  };
}

// SECONDS of stereo pink noise, coded by ffmpeg with these options.
std::function<bool(const std::string&)> Noise(int seconds, std::vector<std::string> options) {
  return [seconds, options](const std::string& path) {
    // Noise gives an encoder with a variable bit rate more to vary on than a steady tone does.
    std::vector<std::string> arguments = {
        "-f",  "lavfi",
        "-i",  "anoisesrc=color=pink:amplitude=0.3:sample_rate=44100:duration=" + std::to_string(seconds),
        "-ac", "2"};
    // The caller's options follow "-ac 2", and ffmpeg takes the last of a repeated option, so a
    // case that passes "-ac 1" gets mono.
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(path);
    return RunFfmpeg(arguments);
  };
}

// The file FIRST makes, then the one SECOND makes.
std::function<bool(const std::string&)> Joined(std::function<bool(const std::string&)> first,
                                               std::function<bool(const std::string&)> second) {
  return [first, second](const std::string& path) {
    // The second file needs a name of its own beside the first, ending in .mp3 because ffmpeg
    // picks the format by the extension.
    const std::string second_path = path + ".second.mp3";
    if (!first(path) || !second(second_path)) return false;
    // Both files are read in full before the first is overwritten with the two together. The
    // table's second file is coded without an ID3v2 tag, so its first frame follows directly on
    // the other's last.
    WriteFile(path, ::FileBytes(path) + ::FileBytes(second_path));
    return true;
  };
}

// The file MAKE makes, TIMES over, joined without coding it again: each join may shift how the
// frames' padding keeps to a constant bit rate.
std::function<bool(const std::string&)> Looped(std::function<bool(const std::string&)> make, int times) {
  return [make, times](const std::string& path) {
    const std::string once = path + ".once.mp3";
    // -stream_loop counts the repeats after the first pass, hence one less: 5 seconds 8 times over
    // is a loop count of 7 and a file of 40 seconds.
    return make(once) && RunFfmpeg({"-stream_loop", std::to_string(times - 1), "-i", once, "-c:a", "copy", path});
  };
}

// A tone written by sox, whose Ogg pages are laid out otherwise than ffmpeg's.
std::function<bool(const std::string&)> SoxTone(std::vector<std::string> format) {
  return [format](const std::string& path) {
    // "-n" stands for no input file. The format options come before the path because sox applies
    // them to the file named next, and the effect that makes the tone comes after it.
    std::vector<std::string> arguments = {"-n"};
    arguments.insert(arguments.end(), format.begin(), format.end());
    arguments.insert(arguments.end(), {path, "synth", "2.1", "sine", "440"});
    return RunProgram("sox", arguments);
  };
}

// The file MAKE makes, then changed by EDIT.
std::function<bool(const std::string&)> Edited(std::function<bool(const std::string&)> make,
                                               std::function<void(std::string&)> edit) {
  return [make, edit](const std::string& path) {
    // The unedited file gets a name of its own in the same folder, "made file.mp3" for "file.mp3",
    // which keeps the extension that tells ffmpeg the format. The edit then works on the bytes in
    // memory, and only its result is written to the path.
    const std::string made = (fs::path(path).parent_path() / ("made " + fs::path(path).filename().string())).string();
    if (!make(made)) return false;
    std::string bytes = ::FileBytes(made);
    edit(bytes);
    WriteFile(path, bytes);
    return true;
  };
}

// Keeps the first two thirds, 20000 bytes of 30000. A header at the start stays whole but now
// states more than follows it, and an Ogg file loses its last page.
void Cut(std::string& bytes) { bytes.resize(bytes.size() * 2 / 3); }
// Bytes without an 0xFF among them, so no MP3 frame can start in them; a length that ignores them
// would not account for the whole file.
void AppendJunk(std::string& bytes) { bytes += std::string(1000, '\x55'); }
// An ID3v1 tag is the last 128 bytes of a file, 3 of "TAG" and 125 of fields. It holds no audio,
// so an MP3 tag that was right before must still be accepted with it.
void AppendId3v1(std::string& bytes) { bytes += "TAG" + std::string(125, ' '); }
// The Info or Xing tag's frame count (at 8 bytes after its name) or byte count (at 12), changed by BY.
std::function<void(std::string&)> MisstateMp3Tag(size_t field, int64 by) {
  return [field, by](std::string& bytes) {
    // The tag is named Info in files of a constant bit rate and Xing in those of a variable one.
    // The file must hold one of them, since the result of the search is used as it is, and FIELD
    // counts from the name's first letter.
    const size_t tag = bytes.find("Info") != std::string::npos ? bytes.find("Info") : bytes.find("Xing");
    uint32 count = 0;
    // The count is stored with its highest byte first: 00 00 03 00 is 768. The cast to uint8_t
    // keeps a byte above 0x7F from being widened as a negative number.
    for (size_t i = 0; i < 4; ++i) count = count << 8 | uint8_t(bytes[tag + field + i]);
    // The sum is made in 64 bits with a sign, so that BY may be negative: 768 with -1 becomes 767.
    count = uint32(int64(count) + by);
    for (size_t i = 0; i < 4; ++i) bytes[tag + field + i] = char(count >> (24 - 8 * i));
  };
}
// The name and the flags take four bytes each, which puts the frame count at 8 and the byte count
// behind it at 12.
std::function<void(std::string&)> MisstateMp3Frames(int64 by) { return MisstateMp3Tag(8, by); }
std::function<void(std::string&)> MisstateMp3Bytes(int64 by) { return MisstateMp3Tag(12, by); }
// Where frame N of an MP3 file without an Info tag starts: after ffmpeg's ID3v2 tag, if any.
size_t Mp3Frame(const std::string& bytes, int n) {
  size_t at = 0;
  // ID3v2 gives its size in four bytes of 7 bits each and leaves out its own 10-byte header: 0, 0,
  // 2, 0 is 256, so the first frame is at 266. The top bits are clear, so widening a char cannot
  // make it negative.
  if (bytes.compare(0, 3, "ID3") == 0)
    at = 10 + (size_t(bytes[6]) << 21 | size_t(bytes[7]) << 14 | size_t(bytes[8]) << 7 | size_t(bytes[9]));
  // Frames differ in length, so the way to frame N leads through the headers before it: at 128
  // kbit/s and 44100 Hz a frame has 417 bytes, or 418 with padding. Each of those headers must
  // parse, as its size is used without a check.
  for (int i = 0; i < n; ++i)
    at += size_t(platform::ParseMp3FrameHeader(reinterpret_cast<const uint8_t*>(bytes.data() + at))->size);
  return at;
}
// Frame 0 puts the bytes between the ID3v2 tag and the audio, frame 20 between two whole frames.
// The table expects 100 zeros in front to be skipped but 65536 to be declined, and any gap between
// frames to be declined, even one of 5 bytes.
std::function<void(std::string&)> InsertAtFrame(int n, std::string what) {
  return [n, what](std::string& bytes) { bytes.insert(Mp3Frame(bytes, n), what); };
}
// Header byte AT of frame N with the bits of MASK set to BITS.
std::function<void(std::string&)> ChangeHeader(int n, size_t at, uint8_t mask, uint8_t bits) {
  // Only the header changes, not the audio after it. With 160 kbit/s written over 128 the header
  // states a frame of 522 bytes where 417 or 418 stand, so the next header is not where this one
  // puts it.
  return [=](std::string& bytes) {
    // AT counts from the frame's first byte: byte 1 holds the MPEG version and the layer, byte 2
    // the bit rate and sample rate, byte 3 the channel mode.
    char& byte = bytes[Mp3Frame(bytes, n) + at];
    // Bits outside MASK are kept, and BITS must lie within it: 0x92 with mask 0xF0 and bits 0xA0
    // becomes 0xA2, a new bit rate with the same sample rate and padding.
    byte = char((uint8_t(byte) & ~mask) | bits);
  };
}
// 100 bytes are less than one frame of the files it is used on, 417 bytes or more, so the last
// frame is cut short and those before it stay whole.
void CutLastFrame(std::string& bytes) { bytes.resize(bytes.size() - 100); }
// An APE tag of one item, with its header or only its footer as at the end of a file.
std::string ApeTag(bool header) {
  // The value's length with its lowest byte first, four bytes of flags, the key with a zero after
  // it, and the value: 8 + 5 + 1 + 5 = 19 bytes.
  const std::string item = std::string("\x05\0\0\0\0\0\0\0", 8) + "Title" + '\0' + "hello";
  // Header and footer share one layout of 32 bytes. The size they state covers the items and the
  // footer but not the header, here 19 + 32 = 51; it is written as one byte and three zeros, so
  // the item must stay below 224 bytes.
  auto part = [&](char flags) {
    return "APETAGEX" + std::string("\xD0\x07\0\0", 4) + char(item.size() + 32) + std::string(3, '\0') +
           std::string("\x01\0\0\0", 4) + std::string(3, '\0') + flags + std::string(8, '\0');
  };
  // In the flags 0x80 says that the tag has a header and 0x20 that this part is the header. That
  // makes 0xA0 for the header, 0x80 for a footer that has one, and 0 for a footer alone.
  return (header ? part('\xA0') : "") + item + part(header ? '\x80' : '\0');
}
// Besides whole tags the table appends a lone 0xFF, which could begin a frame, and an ID3v1 tag
// whose title begins with FF FB as a frame header does. The walk must decline both.
std::function<void(std::string&)> Append(std::string what) {
  return [what](std::string& bytes) { bytes += what; };
}
// The tag of AppendId3v1() as a string, for joining to other tags. It has to come last, since
// ID3v1 is looked for in a file's final 128 bytes.
const std::string kId3v1 = "TAG" + std::string(125, ' ');
// The six digits before the closing mark count what stands in front of them: 11 bytes of
// LYRICSBEGIN, 10 of the IND field and 13 of the LYR field make 34. A changed text needs its own
// count and this one changed with it.
const std::string kLyrics = "LYRICSBEGININD0000210LYR00005hello000034LYRICS200";

// A byte of the last Ogg page's audio, changed: its checksum no longer holds.
void BreakLastOggPage(std::string& bytes) { bytes[bytes.size() - 2] = char(bytes[bytes.size() - 2] ^ 0x5A); }
// Two streams one after the other, as a concatenation makes them.
void ChainTwice(std::string& bytes) { bytes += bytes; }
// STREAMINFO's sample count, one more.
void MisstateFlacSamples(std::string& bytes) { bytes[8 + 17] = char(bytes[8 + 17] + 1); }

// A WAV over 4 GiB, written where its sizes could not be given (as ffmpeg does), held as a
// hole in the file; FRAMES 8-bit mono frames and EXTRA bytes of a frame cut short.
std::function<bool(const std::string&)> OverflowingWav(int64 frames, int64 extra) {
  return [frames, extra](const std::string& path) {
    // A tiny real file supplies the header. The last options keep out the tags that ffmpeg would
    // otherwise write as a chunk of their own. 16-bit stereo makes a frame of 4 bytes, the factor
    // used below.
    if (!RunFfmpeg({"-f", "lavfi", "-i", "sine=sample_rate=8000:duration=0.01", "-ac", "2", "-c:a", "pcm_s16le",
                    "-map_metadata", "-1", "-fflags", "+bitexact", path}))
      return false;
    std::string bytes = ::FileBytes(path);
    const size_t data = bytes.find("data");
    // The size of the whole at byte 4 and that of the samples right after "data" have 32 bits
    // each; with all of them set, neither tells the real length.
    for (size_t at : {size_t(4), data + 4}) bytes.replace(at, 4, "\xFF\xFF\xFF\xFF");
    // Drops the tone, so that the samples start right after the size of "data" and consist of the
    // hole alone.
    bytes.resize(data + 8);
    WriteFile(path, bytes);
    // Extending a file leaves a hole that reads as zeros. 8000 frames and 3 extra bytes make 32003
    // bytes of samples, and the last 3 are no whole frame.
    fs::resize_file(path, data + 8 + uintmax_t(frames * 4 + extra));
    return true;
  };
}

class HeaderLengthsTest : public testing::TestWithParam<Case> {};

// Runs once for each case. The two probes show that reading headers changes no fact; asking the
// readers one by one then shows that the expected one answered and the others declined. Without
// that second half, readers that declined everything would pass, as the probe would simply count
// packets.
TEST_P(HeaderLengthsTest, GiveTheFactsOfTheFullCount) {
  TempDir dir;
  const Case& c = GetParam();
  // Only the case's extension is used, from its last dot on: "untagged id3v2.3.mp3" is made as
  // "file.mp3".
  const std::string path = dir.Path(std::string("file") + fs::path(c.name).extension().string());
  ASSERT_TRUE(c.make(path)) << c.name;
  // The count of every packet is the reference, since it does not rest on the lengths under test.
  const Facts counted = Probe(path, false);
  EXPECT_EQ(Probe(path, true), counted);

  using platform::FileBytes;
  // The readers are asked directly, because the facts from Probe() do not tell which of them, if
  // any, gave the length.
  const std::optional<int64> tagged = ReadHeader(path, platform::Mp3TaggedFrames);
  const std::optional<int64> walked = ReadHeader(path, platform::Mp3WalkedFrames);
  const std::optional<int64> flac = ReadHeader(path, platform::FlacFrameBytes);
  // 4 is the bytes in a frame of the files that OverflowingWav() makes.
  const std::optional<int64> wav =
      ReadHeader(path, [](const FileBytes& file) { return platform::OverflowingWavFrames(file, 4); });
  EXPECT_EQ(tagged.has_value(), c.header == Header::kMp3Tag);
  EXPECT_EQ(walked.has_value(), c.header == Header::kMp3Frames);
  EXPECT_EQ(flac.has_value(), c.header == Header::kFlacInfo);
  EXPECT_EQ(wav.has_value(), c.header == Header::kWavOverflow);
  EXPECT_EQ(ReadHeader(path, platform::OggAudioBytes).has_value(), c.header == Header::kOggPages);
  // A reader that declined falls back on the count itself and passes here; whether it should have
  // declined was settled above. The FLAC and Ogg results are checked only for being there, not for
  // their numbers.
  EXPECT_EQ(tagged.value_or(counted.frames), counted.frames);
  EXPECT_EQ(walked.value_or(counted.frames), counted.frames);
  EXPECT_EQ(wav.value_or(counted.frames), counted.frames);
}

// ffmpeg adds an Info or Xing tag to MP3 files unless told not to. These two lists keep it, and
// the untagged one turns it off with "-write_xing 0", which leaves the frames themselves as the
// source of a length.
const std::vector<std::string> kMp3 = {"-c:a", "libmp3lame", "-b:a", "128k"};
// "-q:a" asks for a quality in place of a rate, which gives a variable bit rate.
const std::vector<std::string> kVbrMp3 = {"-c:a", "libmp3lame", "-q:a", "4"};
const std::vector<std::string> kUntaggedMp3 = {"-c:a", "libmp3lame", "-b:a", "128k", "-write_xing", "0"};

// OPTIONS after those of kUntaggedMp3.
std::function<bool(const std::string&)> Untagged(std::vector<std::string> options) {
  // Put in front, so that an option repeated by the caller comes later and wins: "-b:a 320k"
  // replaces the 128k.
  options.insert(options.begin(), kUntaggedMp3.begin(), kUntaggedMp3.end());
  return Encoded(options);
}
// The names of the cases, ending in .ogg or .opus, make ffmpeg write both of these codecs into Ogg
// pages.
const std::vector<std::string> kVorbis = {"-c:a", "libvorbis", "-q:a", "4"};
const std::vector<std::string> kOpus = {"-c:a", "libopus", "-b:a", "96k"};

// Files that a reader must accept stand beside slightly changed ones that it must decline. One
// frame more or fewer in an MP3 tag is enough, or one sample in FLAC. A declined file must still
// give the facts of the full count. Where the channel mode changes matters: stereo at frame 20 of
// a joint stereo file is accepted, at frame 0 or 1 it is not. gtest numbers the cases by their
// place, so one inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Files, HeaderLengthsTest,
    testing::Values(
        Case{"wav-s16.wav", Fixture("wav-s16.wav"), Header::kNone},
        Case{"wav-u8.wav", Fixture("wav-u8.wav"), Header::kNone},
        Case{"aiff.aiff", Fixture("aiff.aiff"), Header::kNone},
        Case{"vorbis.ogg", Fixture("vorbis.ogg"), Header::kOggPages},
        Case{"opus.opus", Fixture("opus.opus"), Header::kOggPages}, Case{"aac.m4a", Fixture("aac.m4a"), Header::kNone},
        Case{"flac.flac", Fixture("flac.flac"), Header::kFlacInfo},
        Case{"mp3-cbr128.mp3", Fixture("mp3-cbr128.mp3"), Header::kMp3Tag},
        Case{"mp3-cbr192.mp3", Fixture("mp3-cbr192.mp3"), Header::kMp3Tag},
        Case{"mp3-vbr.mp3", Fixture("mp3-vbr.mp3"), Header::kMp3Tag},
        Case{"mp3-cover.mp3", Fixture("mp3-cover.mp3"), Header::kMp3Tag},
        Case{"cbr.mp3", Encoded(kMp3), Header::kMp3Tag},
        Case{"vbr.mp3", Encoded({"-c:a", "libmp3lame", "-q:a", "2"}), Header::kMp3Tag},
        Case{"mono 22 kHz.mp3", Encoded({"-ac", "1", "-ar", "22050", "-c:a", "libmp3lame", "-b:a", "32k"}),
             Header::kMp3Tag},
        Case{"8 kHz.mp3", Encoded({"-ar", "8000", "-c:a", "libmp3lame", "-b:a", "24k"}), Header::kMp3Tag},
        Case{"48 kHz.mp3", Encoded({"-ar", "48000", "-c:a", "libmp3lame", "-b:a", "320k"}), Header::kMp3Tag},
        Case{"id3v1.mp3", Encoded({"-c:a", "libmp3lame", "-b:a", "128k", "-write_id3v1", "1"}), Header::kMp3Tag},
        Case{"untagged.mp3", Encoded(kUntaggedMp3), Header::kMp3Frames},
        Case{"untagged 48 kHz.mp3", Untagged({"-ar", "48000", "-b:a", "320k"}), Header::kMp3Frames},
        Case{"untagged mono 22 kHz.mp3", Untagged({"-ac", "1", "-ar", "22050", "-b:a", "32k"}), Header::kMp3Frames},
        Case{"untagged stereo.mp3", Untagged({"-ac", "2"}), Header::kMp3Frames},
        Case{"untagged 8 kHz.mp3", Untagged({"-ar", "8000", "-b:a", "24k"}), Header::kMp3Frames},
        Case{"untagged vbr.mp3", Encoded({"-c:a", "libmp3lame", "-q:a", "2", "-write_xing", "0"}), Header::kNone},
        Case{"untagged vbr mono 22 kHz.mp3",
             Encoded({"-ac", "1", "-ar", "22050", "-c:a", "libmp3lame", "-q:a", "6", "-write_xing", "0"}),
             Header::kNone},
        // Long enough that the bit rate the packet count averages is not the one of the first frames.
        Case{"untagged vbr noise.mp3", Noise(20, {"-c:a", "libmp3lame", "-q:a", "4", "-write_xing", "0"}),
             Header::kNone},
        Case{"untagged two bit rates.mp3",
             Joined(Noise(10, kUntaggedMp3),
                    Noise(1, {"-c:a", "libmp3lame", "-b:a", "160k", "-write_xing", "0", "-id3v2_version", "0"})),
             Header::kNone},
        Case{"untagged without id3v2.mp3", Untagged({"-id3v2_version", "0"}), Header::kMp3Frames},
        Case{"untagged id3v2.3.mp3", Untagged({"-id3v2_version", "3", "-metadata", "title=Loop"}), Header::kMp3Frames},
        Case{"untagged cover.mp3", Encoded({"-f",
                                            "lavfi",
                                            "-i",
                                            "color=c=red:s=64x64:d=1",
                                            "-map",
                                            "0",
                                            "-map",
                                            "1",
                                            "-frames:v",
                                            "1",
                                            "-c:v",
                                            "mjpeg",
                                            "-disposition:v",
                                            "attached_pic",
                                            "-c:a",
                                            "libmp3lame",
                                            "-b:a",
                                            "128k",
                                            "-write_xing",
                                            "0"}),
             Header::kMp3Frames},
        Case{"untagged id3v1.mp3", Untagged({"-write_id3v1", "1", "-metadata", "title=Loop"}), Header::kMp3Frames},
        Case{"untagged id3v1 like a frame.mp3",
             Edited(Encoded(kUntaggedMp3), Append("TAG\xFF\xFB" + std::string(123, ' '))), Header::kNone},
        Case{"untagged ape.mp3", Edited(Encoded(kUntaggedMp3), Append(ApeTag(true))), Header::kMp3Frames},
        Case{"untagged ape id3v1.mp3", Edited(Encoded(kUntaggedMp3), Append(ApeTag(true) + kId3v1)),
             Header::kMp3Frames},
        Case{"untagged ape footer.mp3", Edited(Encoded(kUntaggedMp3), Append(ApeTag(false))), Header::kNone},
        Case{"untagged lyrics.mp3", Edited(Encoded(kUntaggedMp3), Append(kLyrics + kId3v1)), Header::kNone},
        Case{"untagged cut.mp3", Edited(Encoded(kUntaggedMp3), CutLastFrame), Header::kNone},
        Case{"untagged cut id3v1.mp3",
             Edited(Encoded(kUntaggedMp3),
                    [](std::string& bytes) {
                      // The cut comes first, so that the short frame is followed by a whole tag
                      // and not by the end of the file. The tag must not hide the missing 100
                      // bytes.
                      CutLastFrame(bytes);
                      bytes += kId3v1;
                    }),
             Header::kNone},
        Case{"untagged junk after.mp3", Edited(Encoded(kUntaggedMp3), AppendJunk), Header::kNone},
        Case{"untagged byte after.mp3", Edited(Encoded(kUntaggedMp3), Append("\xFF")), Header::kNone},
        Case{"untagged zeros before.mp3", Edited(Encoded(kUntaggedMp3), InsertAtFrame(0, std::string(100, '\0'))),
             Header::kMp3Frames},
        Case{"untagged 64 KiB of zeros before.mp3",
             Edited(Encoded(kUntaggedMp3), InsertAtFrame(0, std::string(65536, '\0'))), Header::kNone},
        Case{"untagged junk in the middle.mp3", Edited(Encoded(kUntaggedMp3), InsertAtFrame(20, std::string(5, 'U'))),
             Header::kNone},
        Case{"untagged zeros in the middle.mp3",
             Edited(Encoded(kUntaggedMp3), InsertAtFrame(20, std::string(1000, '\0'))), Header::kNone},
        Case{"untagged bit rate changed.mp3", Edited(Encoded(kUntaggedMp3), ChangeHeader(20, 2, 0xF0, 0xA0)),
             Header::kNone},
        Case{"untagged rate changed.mp3", Edited(Encoded(kUntaggedMp3), ChangeHeader(20, 2, 0x0C, 0x04)),
             Header::kNone},
        Case{"untagged mpeg 2 frame.mp3", Edited(Encoded(kUntaggedMp3), ChangeHeader(20, 1, 0x18, 0x10)),
             Header::kNone},
        Case{"untagged layer II frame.mp3", Edited(Encoded(kUntaggedMp3), ChangeHeader(20, 1, 0x06, 0x04)),
             Header::kNone},
        Case{"untagged stereo frame in mono.mp3", Edited(Encoded(kUntaggedMp3), ChangeHeader(20, 3, 0xC0, 0x00)),
             Header::kNone},
        Case{"untagged mono frame in stereo.mp3", Edited(Untagged({"-ac", "2"}), ChangeHeader(20, 3, 0xC0, 0xC0)),
             Header::kNone},
        Case{"untagged stereo frame in joint stereo.mp3",
             Edited(Untagged({"-ac", "2"}), ChangeHeader(20, 3, 0xC0, 0x00)), Header::kMp3Frames},
        Case{"untagged first frame stereo.mp3", Edited(Untagged({"-ac", "2"}), ChangeHeader(0, 3, 0xC0, 0x00)),
             Header::kNone},
        Case{"untagged second frame stereo.mp3", Edited(Untagged({"-ac", "2"}), ChangeHeader(1, 3, 0xC0, 0x00)),
             Header::kNone},
        Case{"cut.mp3", Edited(Encoded(kMp3), Cut), Header::kNone},
        Case{"junk after.mp3", Edited(Encoded(kMp3), AppendJunk), Header::kNone},
        Case{"tag added.mp3", Edited(Encoded(kMp3), AppendId3v1), Header::kMp3Tag},
        Case{"frames misstated.mp3", Edited(Encoded(kMp3), MisstateMp3Frames(1)), Header::kNone},
        // Long enough that many frame counts would fit the bytes with frames padded any way.
        Case{"cbr 20 s.mp3", Noise(20, kMp3), Header::kMp3Tag},
        Case{"cbr 20 s one frame more.mp3", Edited(Noise(20, kMp3), MisstateMp3Frames(1)), Header::kNone},
        Case{"cbr 20 s one frame fewer.mp3", Edited(Noise(20, kMp3), MisstateMp3Frames(-1)), Header::kNone},
        Case{"cbr 20 s frames far off.mp3", Edited(Noise(20, kMp3), MisstateMp3Frames(40)), Header::kNone},
        Case{"cbr 20 s one byte more.mp3", Edited(Noise(20, kMp3), MisstateMp3Bytes(1)), Header::kNone},
        Case{"cbr 20 s one byte fewer.mp3", Edited(Noise(20, kMp3), MisstateMp3Bytes(-1)), Header::kNone},
        Case{"cbr looped.mp3", Looped(Noise(5, kMp3), 8), Header::kMp3Tag},
        Case{"cbr mono 8 kHz 8k.mp3", Noise(20, {"-ac", "1", "-ar", "8000", "-c:a", "libmp3lame", "-b:a", "8k"}),
             Header::kMp3Tag},
        Case{"cbr 11 kHz 16k.mp3", Noise(20, {"-ar", "11025", "-c:a", "libmp3lame", "-b:a", "16k"}), Header::kMp3Tag},
        Case{"cbr mono 16 kHz 24k.mp3", Noise(20, {"-ac", "1", "-ar", "16000", "-c:a", "libmp3lame", "-b:a", "24k"}),
             Header::kMp3Tag},
        Case{"cbr 24 kHz 64k.mp3", Noise(20, {"-ar", "24000", "-c:a", "libmp3lame", "-b:a", "64k"}), Header::kMp3Tag},
        Case{"cbr mono 32 kHz 48k.mp3", Noise(20, {"-ac", "1", "-ar", "32000", "-c:a", "libmp3lame", "-b:a", "48k"}),
             Header::kMp3Tag},
        Case{"cbr 48 kHz 320k.mp3", Noise(20, {"-ar", "48000", "-c:a", "libmp3lame", "-b:a", "320k"}), Header::kMp3Tag},
        Case{"cbr 48 kHz 32k one frame more.mp3",
             Edited(Noise(20, {"-ar", "48000", "-c:a", "libmp3lame", "-b:a", "32k"}), MisstateMp3Frames(1)),
             Header::kNone},
        Case{"vbr 20 s.mp3", Noise(20, kVbrMp3), Header::kMp3Tag},
        Case{"vbr mono 22 kHz 20 s.mp3", Noise(20, {"-ac", "1", "-ar", "22050", "-c:a", "libmp3lame", "-q:a", "7"}),
             Header::kMp3Tag},
        Case{"vbr 20 s one frame more.mp3", Edited(Noise(20, kVbrMp3), MisstateMp3Frames(1)), Header::kNone},
        Case{"vbr 20 s one frame fewer.mp3", Edited(Noise(20, kVbrMp3), MisstateMp3Frames(-1)), Header::kNone},
        Case{"vbr 20 s frames far off.mp3", Edited(Noise(20, kVbrMp3), MisstateMp3Frames(-200)), Header::kNone},
        Case{"vbr bit rate changed.mp3", Edited(Noise(20, kVbrMp3), ChangeHeader(300, 2, 0xF0, 0x10)), Header::kNone},
        Case{"encoded.flac", Encoded({"-c:a", "flac"}), Header::kFlacInfo},
        Case{"mono 96 kHz.flac", Encoded({"-ac", "1", "-ar", "96000", "-c:a", "flac", "-sample_fmt", "s32"}),
             Header::kFlacInfo},
        Case{"cut.flac", Edited(Encoded({"-c:a", "flac"}), Cut), Header::kNone},
        Case{"junk after.flac", Edited(Encoded({"-c:a", "flac"}), AppendJunk), Header::kNone},
        Case{"samples misstated.flac", Edited(Encoded({"-c:a", "flac"}), MisstateFlacSamples), Header::kNone},
        Case{"ten hours.wav", OverflowingWav(36000LL * 8000, 0), Header::kWavOverflow},
        Case{"frame cut short.wav", OverflowingWav(8000, 3), Header::kWavOverflow},
        Case{"cut.wav", Edited(Fixture("wav-s16.wav"), Cut), Header::kNone},
        Case{"encoded.ogg", Encoded(kVorbis), Header::kOggPages},
        Case{"mono 8 kHz.ogg", Encoded({"-t", "0.37", "-ac", "1", "-ar", "8000", "-c:a", "libvorbis"}),
             Header::kOggPages},
        Case{"6 channels 96 kHz.ogg", Encoded({"-t", "0.61", "-ac", "6", "-ar", "96000", "-c:a", "libvorbis"}),
             Header::kOggPages},
        Case{"a frame long.ogg", Encoded({"-t", "0.0001", "-c:a", "libvorbis"}), Header::kOggPages},
        Case{"long comment.ogg", Encoded({"-metadata", "comment=" + std::string(70000, 'c'), "-c:a", "libvorbis"}),
             Header::kOggPages},
        Case{"sox stereo.ogg", SoxTone({"-r", "44100", "-c", "2"}), Header::kOggPages},
        Case{"sox mono 11 kHz.ogg", SoxTone({"-r", "11025", "-c", "1", "-C", "-1"}), Header::kOggPages},
        Case{"encoded.opus", Encoded(kOpus), Header::kOggPages},
        Case{"mono 16 kHz.opus", Encoded({"-t", "0.37", "-ac", "1", "-ar", "16000", "-c:a", "libopus"}),
             Header::kOggPages},
        Case{"6 channels.opus", Encoded({"-t", "0.61", "-ac", "6", "-c:a", "libopus", "-b:a", "256k"}),
             Header::kOggPages},
        Case{"shorter than its pre-skip.opus", Encoded({"-t", "0.002", "-c:a", "libopus"}), Header::kOggPages},
        Case{"low-delay pre-skip.opus", Encoded({"-c:a", "libopus", "-application", "lowdelay"}), Header::kOggPages},
        Case{"chained.ogg", Edited(Encoded(kVorbis), ChainTwice), Header::kNone},
        Case{"chained.opus", Edited(Encoded(kOpus), ChainTwice), Header::kNone},
        Case{"two streams.ogg", Encoded({"-filter_complex", "asplit", "-c:a", "libvorbis"}), Header::kNone},
        Case{"cut.ogg", Edited(Encoded(kVorbis), Cut), Header::kNone},
        Case{"cut.opus", Edited(Encoded(kOpus), Cut), Header::kNone},
        Case{"last page broken.ogg", Edited(Encoded(kVorbis), BreakLastOggPage), Header::kNone},
        Case{"last page broken.opus", Edited(Encoded(kOpus), BreakLastOggPage), Header::kNone},
        Case{"junk after.opus", Edited(Encoded(kOpus), AppendJunk), Header::kNone},
        Case{"flac.oga", Fixture("flac.oga"), Header::kNone},
        Case{"speex.spx", Encoded({"-ar", "16000", "-c:a", "libspeex"}), Header::kNone}));

}  // namespace
