#pragma once

#include <optional>

#include "platform/media/FileBytes.h"

namespace platform {

// The frames of a constant-bit-rate MP3 file without an Info or Xing tag, found by walking from
// frame header to frame header, exactly as a count of the file's packets gives them. None for
// anything that count might take another way: frames not back to back, one of another stream
// or bit rate, a last frame cut short, or anything after the last frame but the tags the count
// drops (ID3v1, an APE tag with its header).
std::optional<int64> Mp3WalkedFrames(const FileBytes& file);

}  // namespace platform
