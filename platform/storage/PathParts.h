#pragma once

#include <string>

namespace platform {

// The folder a path names its file in ("." for a bare name), and the file's own name.
std::string FolderOf(const std::string& path);
std::string LeafOf(const std::string& path);

// Flushes the folder's entries to disk, so that a file created, renamed or removed in it stays so.
void SyncFolder(const std::string& folder);

}  // namespace platform
