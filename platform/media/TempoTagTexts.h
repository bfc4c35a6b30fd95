#pragma once

#include <optional>
#include <string>

#include "platform/media/TagFormat.h"
#include "platform/support/SupportDefs.h"

namespace platform {

// The tempo tags of a file as the tag library reads and writes them, each as its text or
// number: what they mean is the audio layer's (audio/TempoTags.h). Empty where the file has no
// such tag.
struct TempoTagTexts {
  std::optional<std::string> id3;   // the ID3v2 "TBPM" frame (MP3, WAV, AIFF), in UTF-8
  std::optional<std::string> xiph;  // the Vorbis comment's "BPM" field (FLAC, Ogg Vorbis, Opus)
  std::optional<int> mp4;           // the MP4 "tmpo" atom, 16 bits
};

// The tags of that format the file holds.
TempoTagTexts ReadTempoTagTexts(const std::string& path, TagFormat format);

// Sets the one tempo tag the format has to its text in `texts`, in place; B_BAD_VALUE when
// `texts` has none for it, B_NO_TEMPO_TAG for a format without one, B_MEDIA_NO_HANDLER for a
// file the tag library cannot read. An ID3v2 tag keeps its version (2.3 or 2.4) and a new one is
// 2.4, as older players read 2.3 better than 2.4; B_OLD_ID3_VERSION for a 2.2 tag, which the tag
// library cannot write.
status_t WriteTempoTagTexts(const std::string& path, TagFormat format, const TempoTagTexts& texts);

}  // namespace platform
