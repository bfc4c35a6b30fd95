#pragma once

#include <string>
#include <vector>

#include "platform/media/TagFormat.h"
#include "platform/storage/SafeRewrite.h"
#include "platform/support/SupportDefs.h"

struct entry_ref;

namespace platform {

// A tempo a file's tags hold, and which tag holds it ("ID3 TBPM", "Vorbis BPM", "MP4 tmpo",
// "acid").
struct StoredTempo {
  const char* source;
  float tempo;
};

// The tempo tags of a file of that format, in the order above; none for a tag that is missing
// or holds no number.
std::vector<StoredTempo> ReadTempoTags(const std::string& path, TagFormat format);

// Sets the tempo in every tempo tag the format has, in place. The ID3 and MP4 tags hold whole
// numbers and get the tempo rounded (`rounded` tells), the Vorbis comment and the acid chunk
// keep two decimals; the acid chunk also gets the loop's beats.
status_t WriteTempoTags(const std::string& path, TagFormat format, float tempo, uint32 beats, bool* rounded);

// Writes the tags of the file through a checked copy (RewriteFile): the copy must read as the
// same format and hold the same audio data. B_NO_TEMPO_TAG for a format without one.
status_t WriteTempoTagsSafely(const entry_ref* ref, const FileIdentity& opened, float tempo, uint32 beats,
                              bool* rounded);

}  // namespace platform
