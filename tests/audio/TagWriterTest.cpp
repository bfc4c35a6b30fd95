// The tag writer's guarantees, checked with real files, links, owners, processes and readers
// other than the tag library that writes them.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "audio/TempoTags.h"
#include "platform/media/TagFormat.h"
#include "platform/storage/Entry.h"
#include "platform/storage/File.h"
#include "platform/storage/Leftovers.h"
#include "platform/storage/SafeRewrite.h"
#include "platform/support/Status.h"
#include "platform/support/TypeConstants.h"
#include "tests/fixtures/Fixtures.h"

namespace fs = std::filesystem;
using platform::RewriteStage;
using platform::TagFormat;

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;
constexpr const char* kPython = "/usr/bin/python3";

status_t Write(const std::string& path, float tempo, uint32 beats = 8,
               const platform::TempoWriteControl& control = {}) {
  platform::FileIdentity opened;
  status_t status = platform::IdentifyFile(path, &opened);
  if (status != B_OK) return status;
  entry_ref ref;
  if ((status = get_ref_for_path(path.c_str(), &ref)) != B_OK) return status;
  bool rounded = false;
  return audio::WriteTempoTagsSafely(&ref, opened, tempo, beats, &rounded, control);
}

std::string TempoOf(const std::string& path) {
  entry_ref ref;
  get_ref_for_path(path.c_str(), &ref);
  std::string text;
  for (const audio::StoredTempo& stored : audio::ReadTempoTags(path, platform::TagFormatOf(&ref)))
    text += std::string(text.empty() ? "" : ", ") + stored.source + " " + std::to_string(int(stored.tempo));
  return text;
}

// What python3-mutagen reads from a file: the script gets the file's path as sys.argv[1].
std::string Mutagen(const std::string& script, const std::string& path) {
  return Output({kPython, "-c", "import sys, mutagen\n" + script, path});
}

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

ino_t Inode(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info.st_ino;
}

std::string Tone(const TempDir& dir, const std::string& name, double seconds = 2) {
  std::string path = dir.Path(name);
  EXPECT_TRUE(MakeWav(path, 44100, seconds));
  return path;
}

// A FLAC file whose tag has room: a PADDING block of 4 KiB.
std::string RoomyFlac(const TempDir& dir, const std::string& name) {
  std::string path = dir.Path(name);
  EXPECT_TRUE(RunFfmpeg({"-f", "lavfi", "-i", "sine=duration=2", "-map_metadata", "-1", path}));
  EXPECT_TRUE(RunProgram("metaflac", {"--remove", "--block-type=PADDING", "--dont-use-padding", path}));
  EXPECT_TRUE(RunProgram("metaflac", {"--set-tag=TITLE=Take 2", "--set-tag=ARTIST=Band", "--add-padding=4096", path}));
  return path;
}

TEST(TagWriterTest, ATagWithRoomIsEditedInPlaceAndEveryHardLinkSeesIt) {
  TempDir dir;
  // A WAV file gets its ID3 chunk, with room, and its acid chunk the first time.
  std::string wav = Tone(dir, "loop.wav");
  ASSERT_EQ(Write(wav, 128), B_OK);
  std::string flac = RoomyFlac(dir, "loop.flac");
  // So does an MP4 file's tag, in a free atom.
  std::string m4a = dir.Path("loop.m4a");
  ASSERT_TRUE(RunFfmpeg({"-f", "lavfi", "-i", "sine=duration=2", "-c:a", "aac", "-map_metadata", "-1", m4a}));
  ASSERT_EQ(Write(m4a, 128), B_OK);
  for (const std::string& path : {wav, flac, m4a}) {
    std::string other = path + ".link";
    ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
    ino_t inode = Inode(path);
    std::string md5 = DecodedMd5(path);
    ASSERT_EQ(Write(path, 90), B_OK) << path;
    EXPECT_EQ(Inode(path), inode) << path;
    EXPECT_EQ(FileBytes(other), FileBytes(path)) << path;
    EXPECT_EQ(DecodedMd5(other), md5) << path;
    EXPECT_EQ(Output({"mediainfo", "--Inform=General;%BPM%", other}), path == flac ? "90.00\n" : "90\n") << path;
  }
  EXPECT_EQ(Output({"metaflac", "--show-tag=BPM", "--show-tag=TITLE", flac}), "BPM=90.00\nTITLE=Take 2\n");
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"loop.flac", "loop.flac.link", "loop.m4a", "loop.m4a.link",
                                                         "loop.wav", "loop.wav.link"}));
}

TEST(TagWriterTest, AFileWithOtherHardLinksAndNoRoomInItsTagIsRefused) {
  TempDir dir;
  std::string path = Tone(dir, "loop.wav");
  ASSERT_EQ(link(path.c_str(), dir.Path("other.wav").c_str()), 0);
  std::string bytes = FileBytes(path);
  EXPECT_EQ(Write(path, 128), B_OTHER_LINKS);
  EXPECT_TRUE(FileBytes(path) == bytes);
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"loop.wav", "other.wav"}));
}

TEST(TagWriterTest, ASymbolicLinkStaysALinkAndTheFileItLeadsToGetsTheTag) {
  TempDir dir;
  fs::create_directory(dir.Path("files"));
  fs::create_directory(dir.Path("links"));
  std::string target = Tone(dir, "files/loop.wav");
  std::string link = dir.Path("links/loop.wav");
  fs::create_symlink("../files/loop.wav", link);
  ASSERT_EQ(Write(link, 128), B_OK);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), "../files/loop.wav");
  EXPECT_EQ(TempoOf(target), "ID3 TBPM 128, acid 128");
  EXPECT_EQ(Names(dir.Path("files")), std::vector<std::string>{"loop.wav"});
  EXPECT_EQ(Names(dir.Path("links")), std::vector<std::string>{"loop.wav"});
  // The attribute, too, goes to the file the link leads to.
  entry_ref ref;
  ASSERT_EQ(get_ref_for_path(link.c_str(), &ref), B_OK);
  float tempo = 128;
  EXPECT_EQ(BFile(&ref, B_READ_ONLY).WriteAttr("BPM", B_FLOAT_TYPE, 0, &tempo, sizeof tempo), ssize_t(sizeof tempo));
  EXPECT_EQ(RawAttribute(target, "user.BPM"), FloatBytes(128));

  // The folder the file is in decides, not the link's.
  std::string bytes = FileBytes(target);
  ASSERT_EQ(chmod(dir.Path("files").c_str(), 0555), 0);
  EXPECT_EQ(Write(link, 100), B_NOT_ALLOWED);
  ASSERT_EQ(chmod(dir.Path("files").c_str(), 0755), 0);
  EXPECT_TRUE(FileBytes(target) == bytes);
}

// An access control list giving user 1 read access, as the system keeps it.
std::string ReadAccessForUserOne() {
  std::string acl("\x02\x00\x00\x00", 4);
  auto entry = [&acl](uint16_t tag, uint16_t perm, uint32_t id) {
    acl.append(reinterpret_cast<const char*>(&tag), 2);
    acl.append(reinterpret_cast<const char*>(&perm), 2);
    acl.append(reinterpret_cast<const char*>(&id), 4);
  };
  entry(0x01, 6, 0xFFFFFFFF);
  entry(0x02, 4, 1);
  entry(0x04, 4, 0xFFFFFFFF);
  entry(0x10, 4, 0xFFFFFFFF);
  entry(0x20, 0, 0xFFFFFFFF);
  return acl;
}

int Flags(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY);
  int flags = -1;
  ioctl(fd, FS_IOC_GETFLAGS, &flags);
  close(fd);
  return flags;
}

TEST(TagWriterTest, ANewFileKeepsOwnerGroupModeAttributesAclFlagsAndAccessTime) {
  if (geteuid() != 0) GTEST_SKIP() << "only the administrator may give a file to another user";
  TempDir dir;
  std::string path = Tone(dir, "loop.wav");
  ASSERT_EQ(chown(path.c_str(), 1, 1), 0);
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  ASSERT_EQ(setxattr(path.c_str(), "user.note", "take 2", 6, 0), 0);
  std::string acl = ReadAccessForUserOne();
  ASSERT_EQ(setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0), 0);
  int fd = open(path.c_str(), O_RDONLY);
  int flags = FS_NODUMP_FL | FS_NOATIME_FL;
  bool have_flags = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  close(fd);
  const timespec times[2] = {{1000000, 0}, {0, UTIME_OMIT}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  struct stat before {};
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  ASSERT_EQ(Write(path, 128), B_OK);
  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_uid, 1u);
  EXPECT_EQ(after.st_gid, 1u);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_atim.tv_sec, 1000000);
  EXPECT_EQ(RawAttribute(path, "user.note"), "take 2");
  EXPECT_EQ(RawAttribute(path, "system.posix_acl_access"), acl);
  if (have_flags) {
    EXPECT_EQ(Flags(path) & (FS_NODUMP_FL | FS_NOATIME_FL), FS_NODUMP_FL | FS_NOATIME_FL);
  }
}

// A member of the file's group, in a folder all may write: a new file would be theirs. The
// program opens its media module as its own user, and so does this one before the member takes
// over: the member may not even enter the folder the module was built in (a checkout in a
// private folder).
int WriteAsGroupMember(const std::string& path, float tempo) {
  entry_ref ref;
  EXPECT_EQ(get_ref_for_path(path.c_str(), &ref), B_OK);
  EXPECT_EQ(platform::TagFormatOf(&ref), TagFormat::kWav) << "the media module did not open";
  return InChild([&] {
    if (setgroups(0, nullptr) != 0 || setgid(kNogroup) != 0 || setuid(kNobody) != 0) return 255;
    return -Write(path, tempo);
  });
}

TEST(TagWriterTest, AnOwnerANewFileCannotKeepIsRefusedButATagWithRoomIsWritten) {
  if (geteuid() != 0) GTEST_SKIP() << "needs another user to give the file to";
  TempDir dir;
  ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
  fs::create_directory(dir.Path("shared"));
  ASSERT_EQ(chmod(dir.Path("shared").c_str(), 0777), 0);
  std::string path = Tone(dir, "shared/loop.wav");
  ASSERT_EQ(chown(path.c_str(), 1, kNogroup), 0);
  ASSERT_EQ(chmod(path.c_str(), 0664), 0);
  std::string bytes = FileBytes(path);
  EXPECT_EQ(WriteAsGroupMember(path, 128), -B_OWNER_NOT_KEPT);
  EXPECT_TRUE(FileBytes(path) == bytes);
  EXPECT_EQ(Names(dir.Path("shared")), std::vector<std::string>{"loop.wav"});

  // Once the tag has room, the member's write goes into the file itself, which stays the owner's.
  ASSERT_EQ(Write(path, 128), B_OK);
  EXPECT_EQ(WriteAsGroupMember(path, 90), 0);
  EXPECT_EQ(TempoOf(path), "ID3 TBPM 90, acid 90");
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 1u);
  EXPECT_EQ(info.st_gid, kNogroup);
  EXPECT_EQ(Names(dir.Path("shared")), std::vector<std::string>{"loop.wav"});
}

TEST(TagWriterTest, AStickyFolderThatLetsOnlyTheOwnerReplaceTheFileSaysSo) {
  if (geteuid() != 0) GTEST_SKIP() << "needs another user to give the file to";
  TempDir dir;
  ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
  fs::create_directory(dir.Path("shared"));
  ASSERT_EQ(chmod(dir.Path("shared").c_str(), 01777), 0);
  std::string path = Tone(dir, "shared/loop.wav");
  ASSERT_EQ(chown(path.c_str(), 1, kNogroup), 0);
  ASSERT_EQ(chmod(path.c_str(), 0666), 0);
  std::string bytes = FileBytes(path);
  EXPECT_EQ(WriteAsGroupMember(path, 128), -B_STICKY_FOLDER);
  EXPECT_TRUE(FileBytes(path) == bytes);
  EXPECT_EQ(Names(dir.Path("shared")), std::vector<std::string>{"loop.wav"});
}

std::string Mp3(const TempDir& dir, const std::string& name) {
  std::string path = dir.Path(name);
  // Long enough that a new file is made of the edited tag and the audio after it.
  EXPECT_TRUE(RunFfmpeg({"-f", "lavfi", "-i", "sine=duration=8", "-c:a", "libmp3lame", "-map_metadata", "-1",
                         "-id3v2_version", "0", "-write_xing", "0", path}));
  return path;
}

TEST(TagWriterTest, EveryOtherTagAndTheId3VersionAreKeptAsOtherReadersSeeThem) {
  TempDir dir;
  std::string cover = FixturePath("../../data/tempori-48.png");
  std::string mp3 = Mp3(dir, "song.mp3");
  ASSERT_TRUE(RunProgram(kPython, {"-c",
                                   "import sys\n"
                                   "from mutagen.id3 import ID3, TIT2, TPE1, COMM, APIC\n"
                                   "t = ID3()\n"
                                   "t.add(TIT2(encoding=1, text='Take 2'))\n"
                                   "t.add(TPE1(encoding=1, text='Band'))\n"
                                   "t.add(COMM(encoding=1, lang='eng', desc='', text='first mix'))\n"
                                   "t.add(APIC(encoding=0, mime='image/png', type=3, desc='',"
                                   " data=open(sys.argv[2], 'rb').read()))\n"
                                   "t.save(sys.argv[1], v2_version=3)\n",
                                   mp3, cover}));
  const char* frames =
      "from mutagen.id3 import ID3\n"
      "t = ID3(sys.argv[1])\n"
      "print(t.version, sorted(k for k in t.keys() if k != 'TBPM'), t['TIT2'], t['TPE1'], t['COMM::eng'],"
      " t.getall('APIC')[0].data == open(sys.argv[2], 'rb').read())\n";
  auto mutagen_frames = [&](const std::string& path) {
    return Output({kPython, "-c", std::string("import sys\n") + frames, path, cover});
  };
  std::string before = mutagen_frames(mp3);
  ASSERT_EQ(before, "(2, 3, 0) ['APIC:', 'COMM::eng', 'TIT2', 'TPE1'] Take 2 Band first mix True\n");
  std::string md5 = DecodedMd5(mp3);
  ASSERT_EQ(Write(mp3, 128), B_OK);
  EXPECT_EQ(mutagen_frames(mp3), before);
  EXPECT_EQ(Mutagen("from mutagen.id3 import ID3\nprint(ID3(sys.argv[1])['TBPM'])\n", mp3), "128\n");
  EXPECT_EQ(Output({"exiftool", "-s3", "-BeatsPerMinute", "-Title", "-Artist", mp3}), "128\nTake 2\nBand\n");
  EXPECT_EQ(DecodedMd5(mp3), md5);

  std::string flac = RoomyFlac(dir, "song.flac");
  ASSERT_TRUE(RunProgram("metaflac", {"--import-picture-from=" + cover, flac}));
  // The fields in any order and their names in any case, as readers take them.
  auto fields = [](const std::string& path) {
    std::vector<std::string> lines;
    std::string all = Output({"metaflac", "--export-tags-to=-", path});
    for (size_t at = 0, end; (end = all.find('\n', at)) != std::string::npos; at = end + 1) {
      std::string line = all.substr(at, end - at);
      std::transform(line.begin(), line.begin() + long(line.find('=')), line.begin(),
                     [](unsigned char c) { return char(std::toupper(c)); });
      lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
  };
  std::vector<std::string> expected = fields(flac);
  ASSERT_EQ(expected.size(), 3u);
  expected.insert(expected.begin() + 1, "BPM=128.50");
  ASSERT_EQ(Write(flac, 128.5f), B_OK);
  EXPECT_EQ(fields(flac), expected);
  ASSERT_TRUE(RunProgram("metaflac", {"--export-picture-to=" + dir.Path("out.png"), flac}));
  EXPECT_EQ(FileBytes(dir.Path("out.png")), FileBytes(cover));
}

// A write killed at each stage, in place (a tag with room) and through a new file: once the
// program meets the file again, it is the old or the complete new one, with nothing beside it.
TEST(TagWriterTest, AWriteKilledAtAnyStageLeavesTheOldOrTheNewFile) {
  struct Case {
    bool room;
    RewriteStage stage;
    int nth;  // the nth time the stage is reached
    bool written;
  } cases[] = {
      {true, RewriteStage::kTrialMade, 1, false},     {true, RewriteStage::kJournalWritten, 1, false},
      {true, RewriteStage::kRegionWritten, 1, false}, {true, RewriteStage::kRegionWritten, 2, false},
      {true, RewriteStage::kFileWritten, 1, false},   {true, RewriteStage::kDone, 1, true},
      {false, RewriteStage::kCopyMade, 1, false},     {false, RewriteStage::kDone, 1, true},
  };
  TempDir dir;
  // The tag of a file written once has room; the WAV file has two regions to change, its ID3
  // chunk and its acid chunk.
  std::string fresh = Tone(dir, "fresh.wav");
  std::string roomy = dir.Path("roomy.wav");
  fs::copy_file(fresh, roomy);
  ASSERT_EQ(Write(roomy, 128), B_OK);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "room " << c.room << ", stage " << int(c.stage) << " #" << c.nth);
    TempDir work;
    std::string path = work.Path("loop.wav");
    fs::copy_file(c.room ? roomy : fresh, path);
    const std::string old_bytes = FileBytes(path);
    TempDir reference;
    fs::copy_file(path, reference.Path("loop.wav"));
    ASSERT_EQ(Write(reference.Path("loop.wav"), 90), B_OK);
    const std::string new_bytes = FileBytes(reference.Path("loop.wav"));
    ASSERT_NE(new_bytes, old_bytes);

    int result = InChild([&] {
      int seen = 0;
      platform::TempoWriteControl control;
      control.stage = [&](RewriteStage stage) {
        if (stage == c.stage && ++seen == c.nth) raise(SIGKILL);
      };
      return -Write(path, 90, 8, control);
    });
    EXPECT_EQ(result, -SIGKILL);
    bool left = Names(work.Path()).size() > 1;
    EXPECT_EQ(left, c.stage != RewriteStage::kDone);
    platform::RecoverInterruptedWrites(path);
    EXPECT_EQ(Names(work.Path()), std::vector<std::string>{"loop.wav"});
    EXPECT_TRUE(FileBytes(path) == (c.written ? new_bytes : old_bytes));
  }
}

// The journal of a live write is its writer's: no one else rolls it back.
TEST(TagWriterTest, ALiveWritesJournalIsLeftAlone) {
  TempDir dir;
  std::string path = Tone(dir, "loop.wav");
  ASSERT_EQ(Write(path, 128), B_OK);
  bool met = false;
  platform::TempoWriteControl control;
  control.stage = [&](RewriteStage stage) {
    if (stage != RewriteStage::kFileWritten) return;
    platform::RecoverInterruptedWrites(path);
    met = fs::exists(dir.Path(".loop.wav.tempori-journal"));
  };
  ASSERT_EQ(Write(path, 90, 8, control), B_OK);
  EXPECT_TRUE(met);
  EXPECT_EQ(TempoOf(path), "ID3 TBPM 90, acid 90");
}

// Two readers meet the journal of a write cut short (the panel's and the list's, say): the one
// that finds it held waits, and reads the file only once it is put back.
TEST(TagWriterTest, AReaderWaitsForAJournalAnotherIsPuttingBack) {
  TempDir dir;
  std::string path = Tone(dir, "loop.wav");
  ASSERT_EQ(Write(path, 128), B_OK);
  const std::string old_bytes = FileBytes(path);
  int result = InChild([&] {
    platform::TempoWriteControl control;
    control.stage = [](RewriteStage stage) {
      if (stage == RewriteStage::kFileWritten) raise(SIGKILL);
    };
    return -Write(path, 90, 8, control);
  });
  ASSERT_EQ(result, -SIGKILL);
  const std::string journal = dir.Path(".loop.wav.tempori-journal");
  ASSERT_TRUE(fs::exists(journal));
  ASSERT_NE(FileBytes(path), old_bytes);

  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t other = fork();
  if (other == 0) {
    const int fd = open(journal.c_str(), O_RDWR);
    flock(fd, LOCK_EX);
    char byte = 'x';
    (void)!write(ready[1], &byte, 1);
    usleep(300'000);
    _exit(0);
  }
  close(ready[1]);
  char byte;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  platform::RecoverInterruptedWrites(path);
  EXPECT_TRUE(FileBytes(path) == old_bytes);
  EXPECT_FALSE(fs::exists(journal));
  waitpid(other, nullptr, 0);
}

// A child that holds the file open for writing until told to go.
class Holder {
 public:
  explicit Holder(const std::string& path) {
    int ready[2], go[2];
    EXPECT_EQ(pipe(ready), 0);
    EXPECT_EQ(pipe(go), 0);
    child_ = fork();
    if (child_ == 0) {
      close(go[1]);
      int fd = open(path.c_str(), O_WRONLY | O_APPEND);
      char byte = 'x';
      (void)!write(ready[1], &byte, 1);
      (void)!read(go[0], &byte, 1);
      (void)!write(fd, "appended", 8);
      _exit(0);
    }
    close(ready[1]);
    close(go[0]);
    go_ = go[1];
    char byte;
    EXPECT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
  }
  ~Holder() {
    close(go_);
    waitpid(child_, nullptr, 0);
  }

 private:
  pid_t child_ = -1;
  int go_ = -1;
};

TEST(TagWriterTest, AFileAnotherProgramHasOpenForWritingIsNotReplacedAndItsWriteLands) {
  TempDir dir;
  std::string path = Tone(dir, "loop.wav");
  std::string bytes = FileBytes(path);
  {
    Holder holder(path);
    EXPECT_EQ(Write(path, 128), B_FILE_IN_USE);
  }
  EXPECT_TRUE(FileBytes(path) == bytes + "appended");
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"loop.wav"});
}

// A program opening the file while the new one is made waits, and the write gives way to it.
// A program opening the file while the new one is made waits, and the write gives way to it:
// while the file is copied, or once the copy is made.
TEST(TagWriterTest, AProgramOpeningTheFileDuringTheWriteKeepsItsWrite) {
  for (bool copying : {true, false}) {
    SCOPED_TRACE(copying ? "while copying" : "copy made");
    TempDir dir;
    // Several blocks of a megabyte to copy.
    std::string path = Tone(dir, "loop.wav", copying ? 30 : 2);
    std::string bytes = FileBytes(path);
    pid_t child = -1;
    auto open_and_write = [&] {
      if (child >= 0) return;
      child = fork();
      if (child == 0) {
        int fd = open(path.c_str(), O_WRONLY | O_APPEND);
        _exit(fd >= 0 && write(fd, "appended", 8) == 8 ? 0 : 1);
      }
      // Long enough for the child to be waiting in its open.
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    platform::TempoWriteControl control;
    int blocks = 0;
    if (copying) {
      control.progress = [&](float) {
        ++blocks;
        open_and_write();
      };
    } else {
      control.stage = [&](RewriteStage stage) {
        if (stage == RewriteStage::kCopyMade) open_and_write();
      };
    }
    EXPECT_EQ(Write(path, 128, 8, control), B_FILE_IN_USE);
    // The copy stops at the next block.
    EXPECT_EQ(blocks, copying ? 1 : 0);
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(FileBytes(path) == bytes + "appended");
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"loop.wav"});
  }
}

TEST(TagWriterTest, AFileSizeLimitFailsTheWriteNotTheProgram) {
  TempDir dir;
  std::string path = Tone(dir, "loop.wav");
  std::string bytes = FileBytes(path);
  int result = InChild([&] {
    rlimit limit{rlim_t(bytes.size() / 2), rlim_t(bytes.size() / 2)};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 255;
    return -Write(path, 128);
  });
  EXPECT_EQ(result, -B_SIZE_LIMIT);
  EXPECT_STREQ(StatusText(B_SIZE_LIMIT), "file size limit reached");
  EXPECT_TRUE(FileBytes(path) == bytes);
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"loop.wav"});
}

TEST(TagWriterTest, ANameOfUpTo255BytesIsWrittenWithNothingLeftBeside) {
  TempDir dir;
  for (size_t length : {240u, 250u, 255u}) {
    std::string name = std::string(length - 4, 'n') + ".wav";
    std::string path = Tone(dir, name);
    EXPECT_EQ(Write(path, 128), B_OK) << length;
    EXPECT_EQ(Write(path, 90), B_OK) << length;
    EXPECT_EQ(TempoOf(path), "ID3 TBPM 90, acid 90") << length;
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{name}) << length;
    fs::remove(path);
  }
}

// A file the tag library cannot rewrite is refused before it reads the file, with the cause.
TEST(TagWriterTest, FilesTheTagLibraryCannotRewriteAreRefusedAtOnceWithTheirCause) {
  TempDir dir;
  std::string rf64 = dir.Path("long.wav");
  ASSERT_TRUE(RunFfmpeg({"-f", "lavfi", "-i", "sine=duration=1", "-rf64", "always", rf64}));
  // The sizes of a WAV file over 4 GiB give up at their largest value.
  std::string over = Tone(dir, "over.wav");
  std::string bytes = FileBytes(over);
  bytes.replace(4, 4, "\xFF\xFF\xFF\xFF");
  WriteFile(over, bytes);
  // An ID3v2.2 tag (three-letter frames) before MPEG audio.
  std::string old = dir.Path("old.mp3");
  std::string frame = std::string("TT2\x00\x00\x07", 6) + std::string("\x00Take 2", 7);
  std::string tag = std::string("ID3\x02\x00\x00\x00\x00\x00", 9) + char(frame.size()) + frame;
  WriteFile(old, tag + FileBytes(Mp3(dir, "plain.mp3")));
  struct Case {
    std::string path;
    status_t refusal;
    const char* reason;
  } cases[] = {
      {rf64, B_RF64_FILE, "RF64 file: its tags cannot be rewritten"},
      {over, B_WAV_OVER_4GB, "WAV over 4 GiB: its tags cannot be rewritten"},
      {old, B_OLD_ID3_VERSION, "ID3v2.2 tag: it cannot be rewritten"},
  };
  for (const Case& c : cases) {
    std::string before = FileBytes(c.path);
    EXPECT_EQ(Write(c.path, 128), c.refusal) << c.path;
    EXPECT_STREQ(StatusText(c.refusal), c.reason);
    EXPECT_EQ(FileBytes(c.path), before) << c.path;
  }
}

// Tags the tag library misreads: the write is refused rather than losing what other readers
// see, or made keeping it.
TEST(TagWriterTest, AMalformedTagTheLibraryWouldLoseIsRefusedOrKept) {
  TempDir dir;
  // ID3v2.3 with an extended header (its size counts 6 bytes after itself).
  auto text_frame = [](const char* id, const std::string& text) {
    std::string body = std::string(1, '\0') + text;
    return std::string(id, 4) + std::string("\x00\x00\x00", 3) + char(body.size()) + std::string(2, '\0') + body;
  };
  std::string frames = std::string("\x00\x00\x00\x06\x00\x00\x00\x00\x00\x00", 10) + text_frame("TIT2", "Take 2") +
                       text_frame("TPE1", "Band") + std::string(64, '\0');
  std::string mp3 = dir.Path("extended.mp3");
  WriteFile(mp3, std::string("ID3\x03\x00\x40\x00\x00\x00", 9) + char(frames.size()) + frames +
                     FileBytes(Mp3(dir, "plain.mp3")));
  std::string flac = RoomyFlac(dir, "count.flac");
  // The Vorbis comment claims more fields than it holds.
  std::string bytes = FileBytes(flac);
  size_t block = 4;
  while ((bytes[block] & 0x7f) != 4)
    block += 4 + (size_t(uint8_t(bytes[block + 1])) << 16 | size_t(uint8_t(bytes[block + 2])) << 8 |
                  size_t(uint8_t(bytes[block + 3])));
  size_t vendor = size_t(uint8_t(bytes[block + 4])) | size_t(uint8_t(bytes[block + 5])) << 8;
  bytes[block + 8 + vendor] = '\x09';
  WriteFile(flac, bytes);
  // Each read by a reader that takes it as it is (mutagen gives up on the comment's count).
  auto title_mp3 = [](const std::string& path) {
    return Mutagen("print(mutagen.File(sys.argv[1]).tags['TIT2'])\n", path);
  };
  auto title_flac = [](const std::string& path) { return Output({"metaflac", "--show-tag=TITLE", path}); };
  const struct {
    std::string path;
    std::function<std::string(const std::string&)> title;
    const char* seen;
  } cases[] = {{mp3, title_mp3, "Take 2\n"}, {flac, title_flac, "TITLE=Take 2\n"}};
  for (const auto& c : cases) {
    ASSERT_EQ(c.title(c.path), c.seen) << c.path;
    std::string before = FileBytes(c.path);
    status_t status = Write(c.path, 128);
    if (status == B_OK) {
      EXPECT_EQ(c.title(c.path), c.seen) << c.path;
    } else {
      EXPECT_EQ(status, B_TAGS_WOULD_CHANGE) << c.path;
      EXPECT_TRUE(FileBytes(c.path) == before) << c.path;
    }
  }
}

}  // namespace
