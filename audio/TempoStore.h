#pragma once

#include <string>
#include <vector>

#include "audio/TempoTags.h"
#include "platform/storage/SafeRewrite.h"
#include "platform/support/SupportDefs.h"

struct entry_ref;

namespace audio {

// Where a file keeps its tempo: our "BPM" attribute and the tags of its format. File Tempo Calc
// and tempori-tempo read and write it alike.

// The tempos the file holds, each with its source: the attribute ("user.BPM") first, then the
// tags of the file's format.
std::vector<StoredTempo> StoredTempos(const entry_ref& ref);

// As File Tempo Calc shows them: "SOURCE TEMPO" joined by commas, empty for none.
std::string StoredTemposText(const std::vector<StoredTempo>& stored);

// Write Tag: the tempo into every tempo tag of the file's format, safely (WriteTempoTagsSafely); a
// loop's bars give the acid chunk its beats (0, for anything else, keeps the chunk's own).
// `opened` is the file as it was read, and after a write the file as written, so that the next
// write is not refused. `control` may cancel the write and learns its progress.
status_t WriteTempoTag(const entry_ref& ref, platform::FileIdentity* opened, float tempo, int32 bars, bool* rounded,
                       const platform::TempoWriteControl& control = {});

// Write Attribute: the tempo as the file's "BPM" attribute, only while the file is still the one
// opened (B_ENTRY_NOT_FOUND once another has taken its place).
status_t WriteTempoAttribute(const entry_ref& ref, platform::FileIdentity* opened, float tempo);

}  // namespace audio
