#pragma once

#include <optional>

#include "platform/media/FileBytes.h"

namespace platform {

// The bytes of the audio packets of an Ogg file of one Vorbis or Opus stream (its codec headers
// not counted), from its page headers alone: when the pages follow each other from the file's
// start to its end, all of the one stream, in order, its headers, first audio page and last page
// whole (their checksums hold) and the last page marked as the stream's end. None for anything
// else: more streams, another codec, a cut file, bytes after the end, a packet without bytes.
std::optional<int64> OggAudioBytes(const FileBytes& file);

}  // namespace platform
