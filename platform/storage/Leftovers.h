#pragma once

#include <sys/types.h>

#include <string>

namespace platform {

// What a rewrite leaves beside a file while it runs, and removes or rolls back when it ends.
// A crash or a kill may leave them behind; they are dealt with the next time the file or its
// folder is opened, before anything reads the file.
//   `.NAME.tempori-XXXXXX`  the new content in the making (`.tempori-XXXXXX` for a name too long
//                           to add to), removed;
//   `.NAME.tempori-journal` the bytes of NAME an in-place edit overwrites (`.INODE.tempori-journal`
//                           for a long name), written back into the file unless the journal is
//                           incomplete, in which case the file was not touched yet.
// A writer holds a lock on both while it works, so a live write is never disturbed.

std::string CopyTemplate(const std::string& path);
std::string JournalPath(const std::string& path, ino_t inode);

// Rolls back every journal and removes every leftover copy in the folder of `path`, and in the
// folder of the file a symbolic link at `path` leads to.
void RecoverInterruptedWrites(const std::string& path);

}  // namespace platform
