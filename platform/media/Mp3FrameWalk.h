#pragma once

#include <optional>

#include "platform/media/FileBytes.h"
#include "platform/media/Mp3FrameHeader.h"

namespace platform {

// Frames back to back and where they stop.
struct Mp3FrameRun {
  int64 frames;
  int64 end;
};

// The frames from AT, the first of them FIRST, that lie back to back before END with headers
// that share the bits of SHARED and the channel count with FIRST's; they stop at END or before
// the first that does not. None when a frame runs past END.
std::optional<Mp3FrameRun> WalkMp3Frames(const FileBytes& file, int64 at, int64 end, const Mp3FrameHeader& first,
                                         uint32 shared);

}  // namespace platform
