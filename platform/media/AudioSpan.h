#pragma once

#include <sys/types.h>

#include <string>

#include "platform/media/TagFormat.h"
#include "platform/support/SupportDefs.h"

namespace platform {

// The bytes of a file that hold its audio, by its own headers: the samples chunk of WAV and
// AIFF, the frames after the ID3v2 tag of MP3 and after the metadata blocks of FLAC, the
// media data atom of MP4. Both 0 where they are not known (Ogg, whose tags share pages with
// the audio's headers).
//
// Files whose headers the tag library cannot rewrite are refused here, before it reads them:
// RF64 (B_RF64_FILE), a WAV whose sizes give up at 4 GiB (B_WAV_OVER_4GB) and an MP3 with an
// ID3v2.2 tag (B_OLD_ID3_VERSION).
status_t FindAudioSpan(const std::string& path, TagFormat format, off_t* from, off_t* to);

}  // namespace platform
