#include "platform/media/TagFormat.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <cstring>

#include "platform/media/Demuxer.h"

namespace platform {
namespace {

// The tag format of the opened container and of the codec of its last audio stream; false when
// it shows no audio stream.
bool FormatOf(const Demuxer& demuxer, TagFormat* format) {
  const AVStream* stream = demuxer.LastAudioStream();
  if (stream == nullptr) return false;
  const char* name = demuxer.Context()->iformat->name;
  AVCodecID codec = stream->codecpar->codec_id;
  *format = TagFormat::kNone;
  if (std::strcmp(name, "mp3") == 0) *format = TagFormat::kMp3;
  if (std::strcmp(name, "wav") == 0) *format = TagFormat::kWav;
  if (std::strcmp(name, "aiff") == 0) *format = TagFormat::kAiff;
  if (std::strcmp(name, "flac") == 0) *format = TagFormat::kFlac;
  if (std::strcmp(name, "ogg") == 0 && codec == AV_CODEC_ID_VORBIS) *format = TagFormat::kOggVorbis;
  if (std::strcmp(name, "ogg") == 0 && codec == AV_CODEC_ID_OPUS) *format = TagFormat::kOggOpus;
  if (std::strncmp(name, "mov,", 4) == 0) *format = TagFormat::kMp4;
  return true;
}

}  // namespace

// The headers name the container and the codec. Reading packets, as finding every stream's
// parameters does, also makes the library probe the samples of a WAV file for another coding,
// which costs more than the rest of a short file's reading: it is done only where the headers
// show no audio stream.
TagFormat TagFormatOf(const entry_ref* ref) {
  TagFormat format = TagFormat::kNone;
  Demuxer headers;
  if (headers.OpenHeaders(ref) == B_OK && FormatOf(headers, &format)) return format;
  Demuxer whole;
  if (whole.Open(ref) == B_OK) FormatOf(whole, &format);
  return format;
}

}  // namespace platform
