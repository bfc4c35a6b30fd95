#pragma once

#include <string>
#include <vector>

#include "platform/support/SupportDefs.h"

struct entry_ref;

namespace platform {

// Whether the copy holds the original's tags, as FFmpeg reads them, a reader of its own apart
// from the tag library that wrote the copy: every key and value of the file's and of each
// stream's tags, and the bytes of every attached picture, whatever the tags of the keys in
// `changed` (FFmpeg's names, in any case) hold.
// B_OK when they are the same, B_TAGS_WOULD_CHANGE when they differ, or why one of them
// cannot be read.
// The original is read from `original_fd`, open on the file `original` names.
status_t CompareOtherTags(int original_fd, const entry_ref* original, const entry_ref* copy,
                          const std::vector<std::string>& changed);

}  // namespace platform
