#pragma once

#include <optional>

#include "platform/media/FileBytes.h"

namespace platform {

// The frames of a WAV file whose header gives up on the data's size (a file over 4 GiB, or
// written where its writer could not go back), which then runs to the end of the file: as many
// whole frames of FRAME_BYTES as the file holds after the header. None for any other WAV.
std::optional<int64> OverflowingWavFrames(const FileBytes& file, int64 frame_bytes);

}  // namespace platform
