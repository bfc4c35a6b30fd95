// Any bytes in a file, opened as an audio file; where an MP3 file's Xing tag or a walk over its
// frames gives its length, that is what counting its packets gives. (An Info tag's count is only
// checked against the bytes of a constant bit rate: frames damaged in the middle of the file,
// their bytes the same, go unseen.)
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/media/AudioProbe.h"
#include "platform/media/MediaFile.h"
#include "platform/media/Mp3Frames.h"
#include "platform/media/Mp3InfoTag.h"
#include "platform/storage/Entry.h"

namespace {

// The name hints at a format, so the input is tried under several.
constexpr const char* kExtensions[] = {".wav", ".mp3", ".flac", ".ogg", ".m4a", ".aiff", ".ac3", ""};

std::string folder;

int CountOpenDescriptors() {
  DIR* listing = opendir("/proc/self/fd");
  int count = 0;
  while (listing != nullptr && readdir(listing) != nullptr) ++count;
  if (listing != nullptr) closedir(listing);
  return count;
}

std::string Contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void CheckTrack(BMediaTrack* track) {
  FUZZ_CHECK(track != nullptr);
  if (track->InitCheck() != B_OK) return;
  media_format format;
  FUZZ_CHECK(track->EncodedFormat(&format) == B_OK);
  FUZZ_CHECK(format.type == B_MEDIA_RAW_AUDIO || format.type == B_MEDIA_ENCODED_AUDIO);
  const media_raw_audio_format& audio =
      format.type == B_MEDIA_RAW_AUDIO ? format.u.raw_audio : format.u.encoded_audio.output;
  FUZZ_CHECK(audio.frame_rate > 0 && std::isfinite(audio.frame_rate));
  FUZZ_CHECK(audio.channel_count > 0);
  FUZZ_CHECK(audio.byte_order == 0 || audio.byte_order == B_MEDIA_BIG_ENDIAN ||
             audio.byte_order == B_MEDIA_LITTLE_ENDIAN);
  if (format.type == B_MEDIA_ENCODED_AUDIO)
    FUZZ_CHECK(format.u.encoded_audio.bit_rate >= 0 && std::isfinite(format.u.encoded_audio.bit_rate));
  // The duration follows from the exact frame count.
  FUZZ_CHECK(track->CountFrames() >= 0);
  const long double seconds = static_cast<long double>(track->CountFrames()) / audio.frame_rate;
  // (The rate is shown as a float, a little off from the file's own beyond 2^24 a second.)
  FUZZ_CHECK(std::fabs(seconds * 1000000 - track->Duration()) <= 1 + 1e-7L * seconds * 1000000);
}

// Whether the probe takes the length of the file at PATH from its MP3 frames: walked, or
// counted to check a tag; BYTES are the file's.
bool CountsMp3Frames(const std::string& path, const std::string& bytes) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  FUZZ_CHECK(fd >= 0);
  const platform::FileBytes file(fd, int64(bytes.size()));
  const bool counts = platform::Mp3TaggedFrames(file) ? bytes.find("Info") == std::string::npos
                                                      : platform::Mp3WalkedFrames(file).has_value();
  close(fd);
  return counts;
}

// Each track's status, frames, duration and bit rate, with the lengths its headers state or by
// counting every packet.
std::vector<std::tuple<status_t, int64, bigtime_t, float>> Lengths(const entry_ref& ref, bool headers) {
  BMediaFile file(platform::ProbeAudioFile(
      &ref, nullptr, headers ? platform::LengthSource::kHeadersWhereTheyAgree : platform::LengthSource::kEveryPacket));
  std::vector<std::tuple<status_t, int64, bigtime_t, float>> lengths;
  for (int32 i = 0; i < file.CountTracks(); ++i) {
    BMediaTrack* track = file.TrackAt(i);
    media_format format;
    track->EncodedFormat(&format);
    const float bit_rate = format.type == B_MEDIA_ENCODED_AUDIO ? format.u.encoded_audio.bit_rate : 0;
    lengths.emplace_back(track->InitCheck(), track->CountFrames(), track->Duration(), bit_rate);
  }
  return lengths;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/tempori-fuzz-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return 1;
  folder = pattern;
  std::atexit([] { rmdir(folder.c_str()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = folder + "/input" + kExtensions[size % std::size(kExtensions)];
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  entry_ref ref;
  FUZZ_CHECK(get_ref_for_path(path.c_str(), &ref) == B_OK);
  const int descriptors = CountOpenDescriptors();
  {
    BMediaFile file(&ref);
    const status_t status = file.InitCheck();
    media_file_format info;
    FUZZ_CHECK(file.GetFileFormatInfo(&info) == status);
    // A file opens with a track or not at all.
    FUZZ_CHECK((status == B_OK) == (file.CountTracks() > 0));
    if (status == B_OK)
      FUZZ_CHECK(info.pretty_name[0] != '\0' && std::memchr(info.pretty_name, 0, sizeof info.pretty_name));
    FUZZ_CHECK(file.TrackAt(-1) == nullptr && file.TrackAt(file.CountTracks()) == nullptr);
    for (int32 i = 0; i < file.CountTracks(); ++i) CheckTrack(file.TrackAt(i));
  }
  if (CountsMp3Frames(path, bytes)) FUZZ_CHECK(Lengths(ref, true) == Lengths(ref, false));
  // Reading leaves the file as it was and nothing open.
  FUZZ_CHECK(CountOpenDescriptors() == descriptors);
  FUZZ_CHECK(Contents(path) == bytes);
  unlink(path.c_str());
  return 0;
}
