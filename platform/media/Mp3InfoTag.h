#pragma once

#include <optional>

#include "platform/media/FileBytes.h"

namespace platform {

// The frames of an MP3 file as its Info or Xing tag with an encoder's extension (LAME and
// FFmpeg write them) states them: the tag's frame count less the encoder delay and padding that
// decoding drops, exactly as a count of the file's packets gives them. None unless the tag
// agrees with the file: its byte count must be the file's audio to the last byte, and the file
// must end with a whole frame of the same stream.
std::optional<int64> Mp3TaggedFrames(const FileBytes& file);

}  // namespace platform
