/*
 * Names the files a rewrite puts beside its target and clears up those an interrupted one left.
 * Builders and recognisers share the suffix constants, so a change to one naming scheme must reach
 * both. Recovery scans a whole folder, choosing by name between rolling back a journal and
 * removing a copy.
 */
#include "platform/storage/Leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <memory>

#include "platform/storage/PathParts.h"
#include "platform/storage/WriteJournal.h"

namespace platform {
namespace {

constexpr const char* kCopySuffix = ".tempori-";
constexpr size_t kCopySuffixLength = 9;
constexpr const char* kJournalSuffix = ".tempori-journal";
constexpr size_t kJournalSuffixLength = 16;
constexpr size_t kRandomLength = 6;

bool EndsWith(const std::string& text, const char* end, size_t length) {
  return text.size() >= length && text.compare(text.size() - length, length, end) == 0;
}

// ".a.wav.tempori-Xy12Zq" matches: six alphanumerics after the suffix. A journal does not: the
// nine characters before its last six are "tempori-j".
bool IsCopyName(const std::string& leaf) {
  if (leaf.empty() || leaf[0] != '.' || leaf.size() < kCopySuffixLength + kRandomLength) return false;
  size_t random = leaf.size() - kRandomLength;
  for (size_t i = random; i < leaf.size(); ++i)
    if (!std::isalnum((unsigned char)leaf[i])) return false;
  return leaf.compare(random - kCopySuffixLength, kCopySuffixLength, kCopySuffix) == 0;
}

bool IsJournalName(const std::string& leaf) {
  return leaf.size() > kJournalSuffixLength && leaf[0] == '.' && EndsWith(leaf, kJournalSuffix, kJournalSuffixLength);
}

// A copy whose writer is gone: no one holds its lock. Only this user's, or any for the
// administrator, who may have written them for anyone.
void RemoveAbandonedCopy(const std::string& path) {
  // A link is not followed, and a pipe bearing such a name cannot block the open.
  int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return;
  struct stat info {};
  bool ours = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_uid == geteuid() || geteuid() == 0);
  // The lock is held until after the unlink; a live writer's lock makes flock fail at once.
  if (ours && flock(fd, LOCK_EX | LOCK_NB) == 0) unlink(path.c_str());
  close(fd);
}

void RecoverFolder(const std::string& folder) {
  std::unique_ptr<DIR, int (*)(DIR*)> entries(opendir(folder.c_str()), closedir);
  if (entries == nullptr) return;
  while (dirent* entry = readdir(entries.get())) {
    std::string leaf = entry->d_name;
    if (IsJournalName(leaf))
      RollBackJournal(folder + "/" + leaf);
    else if (IsCopyName(leaf))
      RemoveAbandonedCopy(folder + "/" + leaf);
  }
}

}  // namespace

std::string CopyTemplate(const std::string& path) {
  std::string leaf = LeafOf(path);
  std::string random(kRandomLength, 'X');
  // With a NAME_MAX of 255, a leaf over 239 bytes is dropped; the suffix then skips its own dot,
  // since "/." supplies one.
  if (1 + leaf.size() + kCopySuffixLength + kRandomLength > NAME_MAX) leaf.clear();
  return FolderOf(path) + "/." + leaf + (leaf.empty() ? kCopySuffix + 1 : kCopySuffix) + random;
}

std::string JournalPath(const std::string& path, ino_t inode) {
  std::string leaf = LeafOf(path);
  // The inode number keeps journals of different long names apart.
  if (1 + leaf.size() + kJournalSuffixLength > NAME_MAX) leaf = std::to_string(inode);
  return FolderOf(path) + "/." + leaf + kJournalSuffix;
}

void RecoverInterruptedWrites(const std::string& path) {
  RecoverFolder(FolderOf(path));
  char target[PATH_MAX];
  // Folders are compared as text, so two spellings of one folder only cost a second scan.
  if (realpath(path.c_str(), target) != nullptr && FolderOf(target) != FolderOf(path)) RecoverFolder(FolderOf(target));
}

}  // namespace platform
