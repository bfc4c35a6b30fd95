#pragma once

#include <string>
#include <vector>

namespace audio {

// The path itself when it names a file; for a folder its audio files, found by their names'
// endings, through its subfolders, sorted by path. Hidden files and folders and links to folders
// are left out, so that nothing is listed twice and no loop of links is followed.
std::vector<std::string> AudioFilesIn(const std::string& path);

}  // namespace audio
