#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/storage/RewriteStage.h"
#include "platform/support/SupportDefs.h"

namespace platform {

// New bytes for a part of a file.
struct Region {
  off_t at = 0;
  std::string bytes;
};

// Overwrites the regions of the file open at `fd` (named `path`) in place, so that a crash at
// any moment leaves either the old or the new content: the bytes to be overwritten are first
// saved in a journal beside the file (Leftovers.h) and flushed with its folder, then the regions
// are written and flushed, then the journal is removed. A failure on the way writes the old
// bytes back. B_FILE_IN_USE when another write of the file holds a journal.
status_t WriteUnderJournal(int fd, const std::string& path, const std::vector<Region>& regions,
                           const RewriteStageHook& stage);

// Puts back what the journal saved, when the journal is complete and its file is still the
// one it was written for, and removes it; an incomplete journal is removed, as its file was
// not touched. A journal held by a write or another reader is waited for, up to two seconds;
// one whose writer still works after that is left alone (B_BUSY).
status_t RollBackJournal(const std::string& journal);

}  // namespace platform
