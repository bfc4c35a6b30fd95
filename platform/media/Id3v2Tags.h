#pragma once

#include <optional>

#include "platform/media/FileBytes.h"

namespace platform {

// Where what follows the ID3v2 tags at the start of a file begins (0 without tags), skipped as
// the demuxer skips them before it looks for frames. None for a tag it might skip another way:
// one with a footer, or one running past the file's end.
std::optional<int64> AfterId3v2Tags(const FileBytes& file);

}  // namespace platform
