/*
 * Opens the file and maps the name of the FFmpeg demuxer that took it to a tag format; for Ogg the
 * codec decides as well.
 */
#include "platform/media/TagFormat.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <cstring>

#include "platform/media/Demuxer.h"

namespace platform {

TagFormat TagFormatOf(const entry_ref* ref) {
  Demuxer demuxer;
  if (demuxer.Open(ref) != B_OK) return TagFormat::kNone;
  const AVStream* stream = demuxer.LastAudioStream();
  if (stream == nullptr) return TagFormat::kNone;
  const char* name = demuxer.Context()->iformat->name;
  AVCodecID codec = stream->codecpar->codec_id;
  if (std::strcmp(name, "mp3") == 0) return TagFormat::kMp3;
  if (std::strcmp(name, "wav") == 0) return TagFormat::kWav;
  if (std::strcmp(name, "aiff") == 0) return TagFormat::kAiff;
  if (std::strcmp(name, "flac") == 0) return TagFormat::kFlac;
  // Ogg also carries other codecs: FLAC in Ogg matches neither Ogg line and ends as kNone.
  if (std::strcmp(name, "ogg") == 0 && codec == AV_CODEC_ID_VORBIS) return TagFormat::kOggVorbis;
  if (std::strcmp(name, "ogg") == 0 && codec == AV_CODEC_ID_OPUS) return TagFormat::kOggOpus;
  // FFmpeg names this demuxer by a comma-separated list starting with "mov", so only the prefix is
  // compared.
  if (std::strncmp(name, "mov,", 4) == 0) return TagFormat::kMp4;
  return TagFormat::kNone;
}

}  // namespace platform
