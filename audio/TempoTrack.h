#pragma once

#include "platform/media/MediaFile.h"
#include "platform/support/SupportDefs.h"

namespace audio {

// The track a file's tempo is read from: its last audio track, the one AnalyseFileTempo
// decodes, owned by the file until released. nullptr when it has none that can be read, with why
// in `status`.
BMediaTrack* TempoTrack(BMediaFile& file, status_t* status);

}  // namespace audio
