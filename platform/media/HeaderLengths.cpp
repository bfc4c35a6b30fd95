/*
 * Finds an audio file's length from its headers alone, by handing the open file to the one reader
 * that fits both its container and its codec. MP3 and WAV readers answer in frames, FLAC and Ogg
 * readers in packet bytes; with no fitting reader both fields stay empty.
 */
#include "platform/media/HeaderLengths.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <sys/stat.h>

#include <cstring>

#include "platform/media/FileBytes.h"
#include "platform/media/FlacLength.h"
#include "platform/media/Mp3Frames.h"
#include "platform/media/Mp3InfoTag.h"
#include "platform/media/OggLength.h"
#include "platform/media/SampleCoding.h"
#include "platform/media/WavLength.h"

namespace platform {
namespace {

// Compares the whole name, so a demuxer that lists several names in one string does not match one
// of them.
bool Is(const AVFormatContext* context, const char* container) {
  return std::strcmp(context->iformat->name, container) == 0;
}

// The headers describe a file's one audio stream; cover art beside it does not count.
bool HasOneAudioStream(const AVFormatContext* context) {
  unsigned audio = 0;
  for (unsigned i = 0; i < context->nb_streams; ++i)
    audio += context->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO;
  return audio == 1;
}

}  // namespace

HeaderLengths LengthsFromHeaders(int fd, const AVFormatContext* context, const AVStream* stream) {
  struct stat info {};
  // The size bounds every read below, so without it no length is given.
  if (!HasOneAudioStream(context) || fstat(fd, &info) != 0) return {};
  const FileBytes file(fd, int64(info.st_size));
  const AVCodecParameters* codec = stream->codecpar;
  HeaderLengths lengths;
  if (Is(context, "mp3") && codec->codec_id == AV_CODEC_ID_MP3) {
    lengths.frames = Mp3TaggedFrames(file);
    // The walk refuses a file whose first frame may be a tag, so it does not overrule a tag that
    // was just rejected.
    if (!lengths.frames) lengths.frames = Mp3WalkedFrames(file);
  }
  if (Is(context, "flac") && codec->codec_id == AV_CODEC_ID_FLAC) lengths.bytes = FlacFrameBytes(file);
  if (Is(context, "ogg") && (codec->codec_id == AV_CODEC_ID_VORBIS || codec->codec_id == AV_CODEC_ID_OPUS))
    lengths.bytes = OggAudioBytes(file);
  // The second argument is the bytes in one frame: 16-bit stereo gives 16 * 2 / 8 = 4.
  if (Is(context, "wav") && SampleCodingOf(codec->codec_id).raw)
    lengths.frames =
        OverflowingWavFrames(file, int64(av_get_bits_per_sample(codec->codec_id)) * codec->ch_layout.nb_channels / 8);
  return lengths;
}

}  // namespace platform
