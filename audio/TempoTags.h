#pragma once

#include <string>
#include <vector>

#include "platform/media/TagFormat.h"
#include "platform/storage/SafeRewrite.h"
#include "platform/support/SupportDefs.h"

struct entry_ref;

namespace audio {

// A tempo a file's tags hold, and which tag holds it ("ID3 TBPM", "Vorbis BPM", "MP4 tmpo",
// "acid").
struct StoredTempo {
  const char* source;
  float tempo;
};

// The tempo tags of a file of that format, in the order above; none for a tag that is missing
// or holds no number.
std::vector<StoredTempo> ReadTempoTags(const std::string& path, platform::TagFormat format);

// Sets the tempo in every tempo tag the format has, in place. The ID3 and MP4 tags hold whole
// numbers and get the tempo rounded (`rounded` tells), the Vorbis comment and the acid chunk
// keep two decimals; the acid chunk also gets the loop's beats, unless `beats` is 0 (not known),
// which keeps the ones it has. An ID3v2 tag keeps its version (2.3 or 2.4); B_OLD_ID3_VERSION
// for a 2.2 tag, which the tag library cannot write.
status_t WriteTempoTags(const std::string& path, platform::TagFormat format, float tempo, uint32 beats, bool* rounded);

// Writes the tags of the file safely (RewriteFile), in place where the tag has room: the edited
// copy must read as the same format, hold the same other tags as FFmpeg reads them
// (B_TAGS_WOULD_CHANGE) and, when the whole file is rewritten, the same audio data. Leftovers of
// an interrupted write are dealt with first. B_NO_TEMPO_TAG for a format without a tempo tag;
// files the tag library cannot rewrite are refused with their reason (FindAudioSpan).
status_t WriteTempoTagsSafely(const entry_ref* ref, const platform::FileIdentity& opened, float tempo, uint32 beats,
                              bool* rounded, const platform::TempoWriteControl& control = {});

}  // namespace audio
