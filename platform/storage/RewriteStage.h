#pragma once

#include <functional>

namespace platform {

// The steps of a rewrite after which a crash leaves a different state on disk; a hook told of
// each lets a test stop the process right there.
enum class RewriteStage {
  kTrialMade,       // the edit tried on a copy beside the file fits in place; nothing written yet
  kJournalWritten,  // the bytes about to be overwritten are on disk beside the file
  kRegionWritten,   // one more changed region of the file written in place
  kFileWritten,     // the file written in place and flushed; the journal still there
  kCopyMade,        // a complete, edited and flushed copy beside the file
  kDone,            // the new content in the file's place, nothing left beside it
};

using RewriteStageHook = std::function<void(RewriteStage)>;

}  // namespace platform
