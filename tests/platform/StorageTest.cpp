/*
 * Exercises entry refs, files and file attributes against real files in temporary folders. A path
 * becomes an entry_ref, a BFile is opened from the ref, and the BPM attribute is written and read
 * through that object. The results are then checked from outside, through the raw extended
 * attributes, the file's bytes and its modification time. Failures are compared by exact status
 * code, and some also by the text shown for them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/app/Message.h"
#include "platform/storage/Entry.h"
#include "platform/storage/File.h"
#include "platform/support/Status.h"
#include "platform/support/TypeConstants.h"
#include "tests/fixtures/Fixtures.h"

namespace fs = std::filesystem;

namespace {

// Quotes, an apostrophe, spaces and non-ASCII letters in one name, to catch code that escapes or
// converts paths.
constexpr const char* kOddName = "it's a \"take\" – Übung 1.wav";

// A failure here is recorded but does not end the test, so callers still run their clean-up.
entry_ref RefFor(const std::string& path) {
  entry_ref ref;
  EXPECT_EQ(get_ref_for_path(path.c_str(), &ref), B_OK) << path;
  return ref;
}

std::string CopyFixture(const TempDir& dir, const std::string& fixture, const std::string& name) {
  std::string path = dir.Path(name);
  fs::copy_file(FixturePath(fixture), path);
  return path;
}

// The value starts at -1, so a read that stores nothing cannot pass for a tempo. The optional
// result receives the byte count or, on failure, a status code.
float ReadBpm(const BFile& file, type_code type = B_FLOAT_TYPE, ssize_t* result = nullptr) {
  float value = -1;
  ssize_t read = file.ReadAttr("BPM", type, 0, &value, sizeof(value));
  if (result != nullptr) *result = read;
  return value;
}

ssize_t WriteBpm(BFile& file, float value) { return file.WriteAttr("BPM", B_FLOAT_TYPE, 0, &value, sizeof(value)); }

TEST(EntryRefTest, PathsGiveTheFolderAndTheLeafName) {
  TempDir dir;
  fs::create_directory(dir.Path("sub folder"));
  // The temporary folder may itself be reached through a link, and refs hold the resolved folder.
  std::string canonical = fs::canonical(dir.Path()).string();
  // The leaf need not exist, as "missing yet.aiff" shows. A trailing slash or "/." still names the
  // folder itself, not something inside it.
  struct Case {
    std::string path;
    std::string directory;
    std::string name;
  } cases[] = {
      {dir.Path(kOddName), canonical, kOddName},
      {dir.Path("sub folder/../missing yet.aiff"), canonical, "missing yet.aiff"},
      {dir.Path("sub folder/"), canonical, "sub folder"},
      {dir.Path("sub folder/."), canonical, "sub folder"},
      {"/tmp", "/", "tmp"},
  };
  for (const Case& c : cases) {
    entry_ref ref = RefFor(c.path);
    EXPECT_EQ(ref.directory, c.directory) << c.path;
    EXPECT_STREQ(ref.name, c.name.c_str()) << c.path;
  }
  EXPECT_EQ(RefFor("/tmp").Path(), "/tmp");
  EXPECT_EQ(RefFor(dir.Path(kOddName)).Path(), canonical + "/" + kOddName);
}

TEST(EntryRefTest, RelativePathsStartAtTheWorkingFolder) {
  TempDir dir;
  fs::path previous = fs::current_path();
  fs::current_path(dir.Path());
  entry_ref ref = RefFor("take 2.wav");
  // The working folder belongs to the whole process, so it is put back before anything is checked.
  fs::current_path(previous);
  EXPECT_EQ(ref.Path(), fs::canonical(dir.Path()).string() + "/take 2.wav");
}

TEST(EntryRefTest, PathsWithoutAFolderOrALeafFail) {
  TempDir dir;
  entry_ref ref;
  // A missing leaf is accepted elsewhere, but the folder that holds it must exist.
  EXPECT_EQ(get_ref_for_path(dir.Path("no folder/take.wav").c_str(), &ref), B_ENTRY_NOT_FOUND);
  EXPECT_EQ(get_ref_for_path("", &ref), B_BAD_VALUE);
  EXPECT_EQ(get_ref_for_path("/", &ref), B_BAD_VALUE);
  EXPECT_EQ(get_ref_for_path(nullptr, &ref), B_BAD_VALUE);
  // Linux file systems commonly allow 255 bytes in a name; this one has 256.
  EXPECT_EQ(get_ref_for_path(dir.Path(std::string(256, 'x')).c_str(), &ref), B_BAD_VALUE);
}

TEST(EntryRefTest, RefsTravelInMessages) {
  entry_ref first = RefFor("/tmp/first take.wav");
  entry_ref second = RefFor("/tmp/second take.wav");
  BMessage message(FourCC("bopn"));
  message.AddRef("refs", &first);
  message.AddRef("refs", &second);
  message.AddInt32("count", 2);
  BMessage copy(message);

  entry_ref found;
  ASSERT_EQ(copy.FindRef("refs", &found), B_OK);
  EXPECT_EQ(found, first);
  ASSERT_EQ(copy.FindRef("refs", &found, 1), B_OK);
  EXPECT_EQ(found, second);
  // The two refs have indexes 0 and 1, so 2 is past the end and counts as not found. A field that
  // exists with another type gives B_BAD_VALUE instead.
  EXPECT_EQ(copy.FindRef("refs", &found, 2), B_NAME_NOT_FOUND);
  EXPECT_EQ(copy.FindRef("count", &found), B_BAD_VALUE);
  EXPECT_EQ(copy.FindRef("none", &found), B_NAME_NOT_FOUND);
  EXPECT_EQ(message.AddRef("refs", nullptr), B_BAD_VALUE);
}

TEST(FileTest, OpensPlainFilesOnlyAndNeverBlocks) {
  TempDir dir;
  std::string file = CopyFixture(dir, "wav-s16.wav", kOddName);
  fs::create_directory(dir.Path("folder.wav"));
  // A plain open of a pipe for reading waits until a writer appears, so a BFile that did not guard
  // against this would hang the test here.
  ASSERT_EQ(mkfifo(dir.Path("pipe.wav").c_str(), 0600), 0);
  fs::create_symlink(file, dir.Path("link.wav"));
  // A link to a plain file opens like the file. A mode of 2 is refused even though the file itself
  // is fine.
  struct Case {
    std::string path;
    uint32 mode;
    status_t expected;
  } cases[] = {
      {file, B_READ_ONLY, B_OK},
      {dir.Path("link.wav"), B_READ_ONLY, B_OK},
      {file, 2, B_BAD_VALUE},
      {dir.Path("folder.wav"), B_READ_ONLY, B_BAD_TYPE},
      {dir.Path("pipe.wav"), B_READ_ONLY, B_BAD_TYPE},
      {dir.Path("missing.wav"), B_READ_ONLY, B_ENTRY_NOT_FOUND},
  };
  for (const Case& c : cases) {
    entry_ref ref = RefFor(c.path);
    BFile opened(&ref, c.mode);
    EXPECT_EQ(opened.InitCheck(), c.expected) << c.path;
    off_t size = -1;
    // A file that failed to open answers B_NO_INIT here, whatever the reason was that InitCheck
    // gave.
    EXPECT_EQ(opened.GetSize(&size), c.expected == B_OK ? B_OK : B_NO_INIT) << c.path;
  }
  BFile never;
  EXPECT_EQ(never.InitCheck(), B_NO_INIT);
}

TEST(FileTest, SizesAre64Bit) {
  TempDir dir;
  entry_ref small = RefFor(FixturePath("wav-s16.wav"));
  off_t size = 0;
  ASSERT_EQ(BFile(&small, B_READ_ONLY).GetSize(&size), B_OK);
  EXPECT_EQ(size, 17684);

  // Sparse: three gigabytes that take no room on disk.
  std::string big = dir.Path("three gigabytes.wav");
  // resize_file needs an existing file, so an empty one is made first.
  std::ofstream(big).close();
  fs::resize_file(big, 3221225472u);
  entry_ref ref = RefFor(big);
  ASSERT_EQ(BFile(&ref, B_READ_ONLY).GetSize(&size), B_OK);
  // Three times 2^30 is above 2147483647, the largest signed 32-bit number, so a size cut to 32
  // bits would show here.
  EXPECT_EQ(size, 3221225472);
}

TEST(AttributeTest, WritesTheValueAndItsTypeCodeAndReadsThemBack) {
  TempDir dir;
  std::string path = CopyFixture(dir, "wav-s16.wav", kOddName);
  entry_ref ref = RefFor(path);
  BFile file(&ref, B_READ_ONLY);
  ASSERT_EQ(file.InitCheck(), B_OK);

  ssize_t result = 0;
  ReadBpm(file, B_FLOAT_TYPE, &result);
  // A fresh copy has no attribute yet, which sets "not there" apart from the wrong type tested
  // below.
  EXPECT_EQ(result, B_NAME_NOT_FOUND);

  // Success is the number of bytes written, and a float has four.
  EXPECT_EQ(WriteBpm(file, 120.0f), 4);
  EXPECT_EQ(ReadBpm(file, B_FLOAT_TYPE, &result), 120.0f);
  EXPECT_EQ(result, 4);
  EXPECT_EQ(RawAttribute(path, "user.BPM"), FloatBytes(120.0f));
  // The type code is kept in a second attribute beside the value, which is how a read with another
  // type can be refused.
  EXPECT_EQ(RawAttribute(path, "user.BPM.type"), "FLOT");
  ReadBpm(file, FourCC("LONG"), &result);
  EXPECT_EQ(result, B_BAD_TYPE);

  // A later write replaces the value.
  EXPECT_EQ(WriteBpm(file, 97.25f), 4);
  EXPECT_EQ(ReadBpm(file), 97.25f);
  EXPECT_EQ(RawAttribute(path, "user.BPM"), FloatBytes(97.25f));

  // Another object for the same file sees the attribute.
  BFile again(&ref, B_READ_ONLY);
  // The first object is still open, so the value must have reached the file and not just that
  // object.
  EXPECT_EQ(ReadBpm(again), 97.25f);
}

TEST(AttributeTest, BadCallsFailWithoutWriting) {
  TempDir dir;
  std::string path = CopyFixture(dir, "wav-s16.wav", "take.wav");
  entry_ref ref = RefFor(path);
  BFile file(&ref, B_READ_ONLY);
  float value = 120;
  // The value has to be written whole: an offset other than 0 is refused.
  EXPECT_EQ(file.WriteAttr("BPM", B_FLOAT_TYPE, 4, &value, 4), B_BAD_VALUE);
  EXPECT_EQ(file.WriteAttr("", B_FLOAT_TYPE, 0, &value, 4), B_BAD_VALUE);
  EXPECT_EQ(file.WriteAttr(nullptr, B_FLOAT_TYPE, 0, &value, 4), B_BAD_VALUE);
  EXPECT_EQ(file.WriteAttr("BPM", B_FLOAT_TYPE, 0, nullptr, 4), B_BAD_VALUE);
  EXPECT_EQ(RawAttribute(path, "user.BPM"), "<none>");

  BFile none;
  EXPECT_EQ(WriteBpm(none, 120), B_NO_INIT);
  EXPECT_STREQ(StatusText(B_NO_INIT), "no file");
}

TEST(AttributeTest, NeitherOpeningNorWritingChangesTheFileItself) {
  TempDir dir;
  std::string path = CopyFixture(dir, "mp3-cbr128.mp3", kOddName);
  std::string before = FileBytes(path);
  // Setting an extended attribute updates a file's change time but not its modification time, so
  // this must stay equal.
  fs::file_time_type modified = fs::last_write_time(path);
  entry_ref ref = RefFor(path);
  {
    // The scope destroys the file object before the comparison, so anything done on closing is
    // covered too.
    BFile file(&ref, B_READ_ONLY);
    EXPECT_EQ(WriteBpm(file, 120), 4);
    EXPECT_EQ(WriteBpm(file, 133.5f), 4);
  }
  EXPECT_EQ(FileBytes(path), before);
  EXPECT_EQ(fs::last_write_time(path), modified);
}

TEST(AttributeTest, AReadOnlyFileRefusesWithAReason) {
  TempDir dir;
  // Readable by everyone, writable by no one.
  fs::permissions(dir.Path(), fs::perms(0755));
  std::string path = CopyFixture(dir, "wav-s16.wav", "read-only.wav");
  fs::permissions(path, fs::perms(0444));
  const std::string before = FileBytes(path);
  const fs::file_time_type modified = fs::last_write_time(path);
  entry_ref ref = RefFor(path);
  BFile file(&ref, B_READ_ONLY);
  ASSERT_EQ(file.InitCheck(), B_OK);
  ssize_t result;
  {
    // Root is not held back by permission bits, so the write is made under another user, and for
    // this scope only.
    AsUnprivilegedUser user;
    result = WriteBpm(file, 120);
  }
  EXPECT_EQ(result, B_PERMISSION_DENIED);
  EXPECT_STREQ(StatusText(status_t(result)), "file is read-only");
  EXPECT_EQ(RawAttribute(path, "user.BPM"), "<none>");
  // The type attribute must be absent as well: a refused write leaves no half of the pair behind.
  EXPECT_EQ(RawAttribute(path, "user.BPM.type"), "<none>");
  EXPECT_EQ(FileBytes(path), before);
  EXPECT_EQ(fs::last_write_time(path), modified);
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0444));
}

TEST(AttributeTest, AFileSystemWithoutUserAttributesRefusesWithAReason) {
  // The kernel's process files live on a file system that keeps no user attributes.
  const char* path = "/proc/self/status";
  // Tries the system call directly first. Unless it fails with exactly ENOTSUP, this machine
  // cannot show the case and the test is skipped.
  if (setxattr(path, "user.BPM", "x", 1, 0) == 0 || errno != ENOTSUP)
    GTEST_SKIP() << "no file system without user attributes here";
  entry_ref ref = RefFor(path);
  BFile file(&ref, B_READ_ONLY);
  ASSERT_EQ(file.InitCheck(), B_OK);
  ssize_t result = WriteBpm(file, 120);
  EXPECT_EQ(result, B_NOT_SUPPORTED);
  EXPECT_STREQ(StatusText(status_t(result)), "disk keeps no attributes");
}

TEST(AttributeTest, AFileMovedSinceItWasOpenedStillGetsTheAttribute) {
  TempDir dir;
  std::string path = CopyFixture(dir, "wav-s16.wav", "take.wav");
  entry_ref ref = RefFor(path);
  BFile file(&ref, B_READ_ONLY);
  // A rename keeps the same file under a new name, so the open object still refers to it.
  fs::rename(path, dir.Path(kOddName));
  EXPECT_EQ(WriteBpm(file, 120), 4);
  EXPECT_EQ(RawAttribute(dir.Path(kOddName), "user.BPM"), FloatBytes(120));
}

TEST(AttributeTest, AFileDeletedSinceItWasOpenedRefusesWithAReason) {
  TempDir dir;
  std::string path = CopyFixture(dir, "wav-s16.wav", kOddName);
  entry_ref ref = RefFor(path);
  BFile file(&ref, B_READ_ONLY);
  ASSERT_EQ(WriteBpm(file, 120), 4);
  fs::remove(path);
  ssize_t result = WriteBpm(file, 130);
  EXPECT_EQ(result, B_ENTRY_NOT_FOUND);
  EXPECT_STREQ(StatusText(status_t(result)), "file not found");

  // A file put in its place is another file: the old object does not write to it.
  CopyFixture(dir, "wav-s16.wav", kOddName);
  // Taken after the new copy is in place, so a change can only come from the write below.
  const fs::file_time_type modified = fs::last_write_time(path);
  EXPECT_EQ(WriteBpm(file, 140), B_ENTRY_NOT_FOUND);
  EXPECT_EQ(RawAttribute(path, "user.BPM"), "<none>");
  EXPECT_EQ(RawAttribute(path, "user.BPM.type"), "<none>");
  EXPECT_EQ(FileBytes(path), FileBytes(FixturePath("wav-s16.wav")));
  EXPECT_EQ(fs::last_write_time(path), modified);
}

}  // namespace
