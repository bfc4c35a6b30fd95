#pragma once

#include <string>

#include "platform/support/SupportDefs.h"

namespace platform {

// The "acid" chunk of a RIFF WAVE file, which loop software reads: among other things the
// loop's tempo as a float and its length in beats.

// B_NAME_NOT_FOUND when the file has no such chunk, B_BAD_TYPE when it is no RIFF WAVE file.
status_t ReadAcidTempo(const std::string& path, float* tempo);

// Sets the tempo and the beats of the file's acid chunk (beats 0: the ones it has stay), or adds
// one at the end of the file (a loop in 4/4 with its root at middle C) and fixes the RIFF size to
// match. A file whose chunks do not end where it ends (cut short, or with bytes after them) gets
// B_DAMAGED_CHUNKS.
status_t WriteAcidTempo(const std::string& path, float tempo, uint32 beats);

}  // namespace platform
