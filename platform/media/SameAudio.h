#pragma once

#include "platform/support/SupportDefs.h"

struct entry_ref;

namespace platform {

// Whether the copy holds exactly the original's audio: the same coding, rate and channels, and
// the same bytes in every packet of its last audio track, in the same order. Tags, headers and
// the places of the packets in the file may differ. B_OK when they are the same,
// B_MISMATCHED_VALUES when they differ, or why one of them cannot be read.
status_t CompareAudioData(const entry_ref* original, const entry_ref* copy);
// The same with the original read from `original_fd`, for a file no one else may open meanwhile.
status_t CompareAudioDataOf(int original_fd, const entry_ref* original, const entry_ref* copy);

}  // namespace platform
