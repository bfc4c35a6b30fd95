#pragma once

#include <optional>

#include "platform/media/FileBytes.h"

namespace platform {

// The bytes of a FLAC file's frames, all of the file after its metadata, when its last frame
// agrees with its STREAMINFO block: the frame ends the file whole (its checksum holds) and ends
// at the sample count the block states. None for anything else.
std::optional<int64> FlacFrameBytes(const FileBytes& file);

}  // namespace platform
