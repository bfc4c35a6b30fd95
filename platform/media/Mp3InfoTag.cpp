#include "platform/media/Mp3InfoTag.h"

#include <cstdlib>
#include <cstring>

#include "platform/media/Id3v2Tags.h"
#include "platform/media/Mp3FrameHeader.h"
#include "platform/media/Mp3FrameWalk.h"

namespace platform {
namespace {

constexpr uint32 kFramesFlag = 1;
constexpr uint32 kBytesFlag = 2;
constexpr uint32 kTableFlag = 4;
constexpr uint32 kQualityFlag = 8;
// The decoder's own delay, which a packet count drops on top of the encoder's.
constexpr int64 kDecoderDelay = 529;
constexpr size_t kId3v1Size = 128;
// The longest Layer III frame (320 kbit/s at 8 kHz in MPEG 2.5) and a little more.
constexpr size_t kLongestFrame = 2900;
// What every frame of a stream shares: version, layer, whether it has a checksum and rate; with
// the bit rate too at a constant bit rate.
constexpr uint32 kRateBits = 0xFFFF0C00;
constexpr uint32 kStreamBits = 0xFFFFFC00;

// The end of the audio: before an ID3v1 tag, if there is one; none for the other tags that
// may end a file.
std::optional<int64> AudioEnd(const FileBytes& file) {
  const std::vector<uint8_t> tail = file.Read(file.Size() - int64(kId3v1Size), kId3v1Size);
  if (tail.size() < kId3v1Size) return std::nullopt;
  if (std::memcmp(tail.data() + kId3v1Size - 32, "APETAGEX", 8) == 0 || std::memcmp(tail.data(), "LYRICS", 6) == 0)
    return std::nullopt;
  return file.Size() - (std::memcmp(tail.data(), "TAG", 3) == 0 ? int64(kId3v1Size) : 0);
}

// Whether a frame whose header shares the bits of SHARED with AUDIO's ends exactly at END.
bool EndsWithWholeFrame(const FileBytes& file, int64 end, const Mp3FrameHeader& audio, uint32 shared) {
  const int64 start = std::max<int64>(0, end - int64(kLongestFrame));
  const std::vector<uint8_t> tail = file.Read(start, size_t(end - start));
  if (int64(tail.size()) != end - start) return false;
  for (size_t at = 0; at + 4 <= tail.size(); ++at) {
    std::optional<Mp3FrameHeader> header = ParseMp3FrameHeader(tail.data() + at);
    if (header && (header->word & shared) == (audio.word & shared) && start + int64(at) + header->size == end)
      return true;
  }
  return false;
}

// Whether FRAMES frames of AUDIO's bit rate fill AUDIO_BYTES as an encoder pads them: each
// frame is a byte longer or not, so that the bytes keep within a byte of the frames' exact
// length; a file joined from several such streams drifts by up to a byte at each join. Half a
// frame allows for that and still leaves one frame count alone that fits the bytes.
bool FillAtOneBitRate(int64 frames, int64 audio_bytes, const Mp3FrameHeader& audio) {
  // A frame's exact length in bytes, times the rate.
  const int64 frame = audio.frames / 8 * audio.bit_rate;
  const int64 off = audio_bytes * audio.rate - frames * frame;
  return 2 * std::abs(off) < frame && audio_bytes >= frames * audio.unpadded &&
         audio_bytes <= frames * (audio.unpadded + 1);
}

}  // namespace

std::optional<int64> Mp3TaggedFrames(const FileBytes& file) {
  const std::optional<int64> tags_end = AfterId3v2Tags(file);
  if (!tags_end) return std::nullopt;
  const int64 first = *tags_end;
  const std::vector<uint8_t> frame = file.Read(first, kLongestFrame);
  if (frame.size() < 4) return std::nullopt;
  const std::optional<Mp3FrameHeader> header = ParseMp3FrameHeader(frame.data());
  if (!header) return std::nullopt;
  size_t at = 4 + header->side_info;
  if (frame.size() < at + 8 ||
      (std::memcmp(frame.data() + at, "Info", 4) != 0 && std::memcmp(frame.data() + at, "Xing", 4) != 0))
    return std::nullopt;
  const uint32 flags = BigEndian32(frame.data() + at + 4);
  if ((flags & kFramesFlag) == 0 || (flags & kBytesFlag) == 0) return std::nullopt;
  const int64 frames = BigEndian32(frame.data() + at + 8);
  const int64 bytes = BigEndian32(frame.data() + at + 12);
  at += 16 + ((flags & kTableFlag) != 0 ? 100 : 0) + ((flags & kQualityFlag) != 0 ? 4 : 0);
  // The encoder's name, then at 21 bytes after it the delay and the padding, 12 bits each.
  if (frame.size() < at + 24) return std::nullopt;
  const uint8_t* encoder = frame.data() + at;
  if (std::memcmp(encoder, "LAME", 4) != 0 && std::memcmp(encoder, "Lavf", 4) != 0 &&
      std::memcmp(encoder, "Lavc", 4) != 0)
    return std::nullopt;
  const uint32 delays = uint32(encoder[21]) << 16 | uint32(encoder[22]) << 8 | encoder[23];
  const int64 delay = delays >> 12;
  const int64 padding = delays & 0xFFF;

  const std::optional<int64> end = AudioEnd(file);
  if (frames == 0 || !end || *end - first != bytes) return std::nullopt;
  const std::vector<uint8_t> next = file.Read(first + header->size, 4);
  const std::optional<Mp3FrameHeader> audio = next.size() == 4 ? ParseMp3FrameHeader(next.data()) : std::nullopt;
  if (!audio || audio->stream != header->stream) return std::nullopt;
  // An Info tag's stream keeps the first audio frame's bit rate (the tag's own frame may have
  // another); a Xing tag's frames are counted, which no bound on their bytes could replace.
  if (std::memcmp(frame.data() + 4 + header->side_info, "Info", 4) == 0) {
    if (!FillAtOneBitRate(frames, bytes - header->size, *audio) || !EndsWithWholeFrame(file, *end, *audio, kStreamBits))
      return std::nullopt;
  } else {
    const std::optional<Mp3FrameRun> run = WalkMp3Frames(file, first + header->size, *end, *audio, kRateBits);
    if (!run || run->frames != frames || run->end != *end) return std::nullopt;
  }
  // As a packet count drops them: the decoder's delay with the encoder's, and the padding
  // beyond the decoder's delay.
  const int64 dropped = delay + kDecoderDelay + std::max<int64>(0, padding - kDecoderDelay);
  return std::max<int64>(0, frames * header->frames - dropped);
}

}  // namespace platform
