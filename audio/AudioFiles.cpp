/*
 * Turns one path into the list of files to read: anything but a folder comes back alone, while a
 * folder is walked to its full depth, filtered by name ending and sorted.
 */
#include "audio/AudioFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace audio {
namespace {

namespace fs = std::filesystem;

bool HasAudioEnding(const fs::path& path) {
  static const char* const kEndings[] = {".wav", ".wave", ".w64",  ".aif", ".aiff", ".aifc", ".flac", ".mp3",
                                         ".ogg", ".oga",  ".opus", ".m4a", ".mp4",  ".aac",  ".wma",  ".ac3"};
  std::string ending = path.extension().string();
  // "Song.FLAC" gives ".FLAC", which becomes ".flac" and matches. Taking the byte as unsigned char
  // keeps std::tolower defined for bytes above 127.
  std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::find(std::begin(kEndings), std::end(kEndings), ending) != std::end(kEndings);
}

bool IsHidden(const fs::path& path) { return path.filename().string().starts_with('.'); }

}  // namespace

std::vector<std::string> AudioFilesIn(const std::string& path) {
  std::error_code error;
  // A path that does not exist also ends here, so a returned path is no proof of a file.
  if (!fs::is_directory(path, error)) return {path};
  std::vector<std::string> files;
  fs::recursive_directory_iterator entries(path, fs::directory_options::skip_permission_denied, error);
  // An error while advancing ends the walk, and the files found until then are still returned.
  for (; !error && entries != fs::recursive_directory_iterator(); entries.increment(error)) {
    const fs::directory_entry& entry = *entries;
    std::error_code kind_error;
    if (IsHidden(entry.path())) {
      // Skipping the entry alone would not be enough: the next increment would still descend into
      // the hidden folder.
      if (entry.is_directory(kind_error)) entries.disable_recursion_pending();
      continue;
    }
    // Not followed: the iterator does not enter linked folders unless told to.
    if (entry.is_directory(kind_error)) continue;
    if (entry.is_regular_file(kind_error) && HasAudioEnding(entry.path())) files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace audio
