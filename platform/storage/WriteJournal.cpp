/*
 * Overwrites parts of a file in place in such a way that an interrupted write can be undone.
 * WriteUnderJournal saves the old bytes of the regions in a journal, flushes it, writes the new
 * bytes, flushes the file and then removes the journal, so a complete journal found later means
 * that the write may be half done. RollBackJournal reads such a journal, puts the old bytes back
 * if the file is still the same one, and removes it. Both take an exclusive flock on the journal,
 * so that a rollback waits for a write still under way.
 */
#include "platform/storage/WriteJournal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/storage/Leftovers.h"
#include "platform/storage/PathParts.h"
#include "platform/support/Status.h"

namespace platform {
namespace {

// Parse turns away a journal that starts with anything else. A change to the order or width of the
// fields needs a new value here, or older journals would be misread.
constexpr char kMagic[8] = {'T', 'M', 'P', 'J', 'R', 'N', 'L', '1'};

// 64-bit FNV-1a, where the product is meant to wrap. It notices a journal that is cut short or
// damaged, not one forged on purpose.
uint64 Checksum(const char* bytes, size_t size) {
  uint64 hash = 14695981039346656037ull;
  for (size_t i = 0; i < size; ++i) hash = (hash ^ uint8(bytes[i])) * 1099511628211ull;
  return hash;
}

// Copies the value in the machine's own byte order, as Reader takes it back. Callers name the
// type, so that a field's width does not depend on the argument.
template <typename T>
void Put(std::string* out, T value) {
  out->append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Reads the journal's fields in order; fails once past its end.
class Reader {
 public:
  explicit Reader(const std::string& bytes) : bytes_(bytes) {}
  template <typename T>
  bool Get(T* value) {
    if (bytes_.size() - at_ < sizeof *value) return false;
    std::memcpy(value, bytes_.data() + at_, sizeof *value);
    at_ += sizeof *value;
    return true;
  }
  bool Get(std::string* text, uint64 size) {
    // `at_` is never past the end, so the subtraction cannot wrap, whereas adding a huge size from
    // a damaged journal to `at_` could.
    if (bytes_.size() - at_ < size) return false;
    *text = bytes_.substr(at_, size);
    at_ += size;
    return true;
  }
  size_t At() const { return at_; }

 private:
  // Not a copy: the string must outlive the reader.
  const std::string& bytes_;
  size_t at_ = 0;
};

// The string's size says how much to read. A file that ends sooner is an error, not a shorter
// result.
status_t ReadAt(int fd, std::string* bytes, off_t at) {
  for (size_t done = 0; done < bytes->size();) {
    ssize_t count = pread(fd, bytes->data() + done, bytes->size() - done, at + off_t(done));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return StatusFromErrno(errno);
    if (count == 0) return B_IO_ERROR;
    done += size_t(count);
  }
  return B_OK;
}

status_t WriteAt(int fd, const std::string& bytes, off_t at) {
  for (size_t done = 0; done < bytes.size();) {
    ssize_t count = pwrite(fd, bytes.data() + done, bytes.size() - done, at + off_t(done));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return StatusFromErrno(errno);
    done += size_t(count);
  }
  return B_OK;
}

status_t WriteAll(int fd, const std::vector<Region>& regions) {
  for (const Region& region : regions)
    if (status_t status = WriteAt(fd, region.bytes, region.at); status != B_OK) return status;
  return B_OK;
}

// The journal's content: which file, and the old bytes of every region, closed by a checksum.
status_t JournalOf(int fd, const std::string& path, const std::vector<Region>& regions, std::vector<Region>* old,
                   std::string* journal) {
  // The fields are the magic, device, inode, file size, name length, name, region count, then
  // offset, length and bytes for each region, and the checksum. For "a.wav" and one region of 10
  // bytes that is 8 + 24 + 8 + 5 + 8 + 16 + 10 + 8 = 87 bytes. Parse must read them in the same
  // order.
  struct stat info {};
  if (fstat(fd, &info) != 0) return StatusFromErrno(errno);
  journal->assign(kMagic, sizeof kMagic);
  Put<uint64>(journal, info.st_dev);
  Put<uint64>(journal, info.st_ino);
  Put<uint64>(journal, uint64(info.st_size));
  std::string leaf = LeafOf(path);
  Put<uint64>(journal, leaf.size());
  journal->append(leaf);
  Put<uint64>(journal, regions.size());
  for (const Region& region : regions) {
    // As many old bytes are read as new ones will be written. A region that reaches past the end
    // of the file therefore fails here, before anything is changed.
    Region saved{region.at, std::string(region.bytes.size(), '\0')};
    if (status_t status = ReadAt(fd, &saved.bytes, region.at); status != B_OK) return status;
    Put<uint64>(journal, uint64(saved.at));
    Put<uint64>(journal, saved.bytes.size());
    journal->append(saved.bytes);
    old->push_back(std::move(saved));
  }
  Put<uint64>(journal, Checksum(journal->data(), journal->size()));
  return B_OK;
}

struct Parsed {
  uint64 device = 0, inode = 0, size = 0;
  std::string leaf;
  std::vector<Region> old;
};

bool Parse(const std::string& bytes, Parsed* parsed) {
  Reader reader(bytes);
  char magic[sizeof kMagic];
  uint64 leaf_size = 0, count = 0;
  if (!reader.Get(&magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0) return false;
  if (!reader.Get(&parsed->device) || !reader.Get(&parsed->inode) || !reader.Get(&parsed->size)) return false;
  if (!reader.Get(&leaf_size) || !reader.Get(&parsed->leaf, leaf_size) || !reader.Get(&count)) return false;
  // The count is not checked beforehand: one that is too large ends at the first field past the
  // journal's end.
  for (uint64 i = 0; i < count; ++i) {
    uint64 at = 0, size = 0;
    Region region;
    if (!reader.Get(&at) || !reader.Get(&size) || !reader.Get(&region.bytes, size)) return false;
    region.at = off_t(at);
    parsed->old.push_back(std::move(region));
  }
  // The checksum covers everything up to here, but not itself.
  size_t end = reader.At();
  uint64 checksum = 0;
  // Bytes left over after the checksum also make the journal invalid.
  return reader.Get(&checksum) && reader.At() == bytes.size() && checksum == Checksum(bytes.data(), end);
}

status_t ReadWhole(int fd, std::string* bytes) {
  struct stat info {};
  if (fstat(fd, &info) != 0) return StatusFromErrno(errno);
  bytes->assign(size_t(info.st_size), '\0');
  return info.st_size == 0 ? B_OK : ReadAt(fd, bytes, 0);
}

// The old bytes back into the file, which must be the journal's, and the journal written by its
// owner or by this user: no one else's journal changes a file.
void PutBack(const std::string& folder, const Parsed& parsed, uid_t journal_owner) {
  // The name must be a plain one, so that the path built from it stays in the journal's own
  // folder.
  if (parsed.leaf.empty() || parsed.leaf.find('/') != std::string::npos || parsed.leaf == "." || parsed.leaf == "..")
    return;
  int fd = open((folder + "/" + parsed.leaf).c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return;
  struct stat info {};
  // If another file has taken the name since, its inode differs and it is left alone.
  if (fstat(fd, &info) == 0 && uint64(info.st_dev) == parsed.device && uint64(info.st_ino) == parsed.inode &&
      (journal_owner == info.st_uid || journal_owner == geteuid())) {
    if (WriteAll(fd, parsed.old) == B_OK && uint64(info.st_size) != parsed.size) ftruncate(fd, off_t(parsed.size));
    fsync(fd);
  }
  close(fd);
}

// Its holder, a write in place or another reader putting it back, is done within milliseconds:
// a reader waits for it rather than read the file half put back.
bool LockSoon(int journal) {
  // 200 tries with 10 ms between them make about two seconds, after which RollBackJournal gives
  // B_BUSY.
  constexpr int kTries = 200;
  constexpr useconds_t kPause = 10'000;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (flock(journal, LOCK_EX | LOCK_NB) == 0) return true;
    usleep(kPause);
  }
  return false;
}

// A lock belongs to the open file and not to its name, so the lock may be won on a journal that
// has been removed, or whose name a newer one has taken.
bool StillAt(int journal, const std::string& path) {
  struct stat held {};
  struct stat named {};
  return fstat(journal, &held) == 0 && lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

}  // namespace

// `fd` must be open for reading and writing, and the regions must lie within the file. `stage` may
// be empty.
status_t WriteUnderJournal(int fd, const std::string& path, const std::vector<Region>& regions,
                           const RewriteStageHook& stage) {
  std::vector<Region> old;
  std::string content;
  status_t status = JournalOf(fd, path, regions, &old, &content);
  if (status != B_OK) return status;
  struct stat info {};
  if (fstat(fd, &info) != 0) return StatusFromErrno(errno);
  const std::string journal_path = JournalPath(path, info.st_ino);
  // O_EXCL makes an existing journal an error: it belongs to a write under way or to one not yet
  // rolled back, and overwriting it would lose the old bytes.
  int journal = open(journal_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (journal < 0) return errno == EEXIST ? B_FILE_IN_USE : StatusFromErrno(errno);
  // Held until the journal is gone, so that no one rolls back a write still under way.
  flock(journal, LOCK_EX);
  status = WriteAt(journal, content, 0);
  // The old bytes must be on disk before the first region changes, and so must the journal's name,
  // hence the folder sync below.
  if (status == B_OK && fsync(journal) != 0) status = StatusFromErrno(errno);
  if (status != B_OK) {
    unlink(journal_path.c_str());
    close(journal);
    return status;
  }
  SyncFolder(FolderOf(journal_path));
  if (stage) stage(RewriteStage::kJournalWritten);
  for (const Region& region : regions) {
    if ((status = WriteAt(fd, region.bytes, region.at)) != B_OK) break;
    if (stage) stage(RewriteStage::kRegionWritten);
  }
  // The new bytes must be on disk before the journal goes, or a crash could leave a half-written
  // file with nothing to restore it from.
  if (status == B_OK && fsync(fd) != 0) status = StatusFromErrno(errno);
  if (status != B_OK) {
    // Goes over the regions that were not reached too; they get the bytes they already have.
    WriteAll(fd, old);
    fsync(fd);
  } else if (stage) {
    stage(RewriteStage::kFileWritten);
  }
  // Removed before the close gives up the lock, so that a RollBackJournal waiting for it finds the
  // name gone and does not undo a finished write.
  unlink(journal_path.c_str());
  SyncFolder(FolderOf(journal_path));
  close(journal);
  return status;
}

status_t RollBackJournal(const std::string& journal_path) {
  // O_NONBLOCK keeps the open from waiting on something like a pipe, which the S_ISREG test then
  // turns away.
  int journal = open(journal_path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (journal < 0) return StatusFromErrno(errno);
  if (!LockSoon(journal)) {
    close(journal);
    return B_BUSY;
  }
  // Whoever held it may have finished with it: removed it, or put it back and removed it.
  if (!StillAt(journal, journal_path)) {
    close(journal);
    return B_OK;
  }
  std::string bytes;
  Parsed parsed;
  struct stat info {};
  status_t status = fstat(journal, &info) == 0 ? B_OK : StatusFromErrno(errno);
  if (status == B_OK && !S_ISREG(info.st_mode)) status = B_BAD_TYPE;
  if (status == B_OK) status = ReadWhole(journal, &bytes);
  // A journal cut short before its flush fails to parse. No region had been written at that point,
  // so the file needs nothing and the journal is just removed.
  if (status == B_OK && Parse(bytes, &parsed)) PutBack(FolderOf(journal_path), parsed, info.st_uid);
  // One that is no regular file, or that cannot be read, stays where it is.
  if (status == B_OK) {
    unlink(journal_path.c_str());
    SyncFolder(FolderOf(journal_path));
  }
  close(journal);
  return status;
}

}  // namespace platform
