#pragma once

#include <sys/types.h>

#include <atomic>
#include <ctime>
#include <functional>
#include <string>

#include "platform/storage/RewriteStage.h"
#include "platform/support/SupportDefs.h"

namespace platform {

// What a file was when it was looked at, so that a later change of it can be noticed: another
// file moved into its place, or the same file written to.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  timespec modified{};
  timespec changed{};
};

// Through a symbolic link, the file it leads to.
status_t IdentifyFile(const std::string& path, FileIdentity* identity);
bool operator==(const FileIdentity& a, const FileIdentity& b);
// The same file, whatever was done to it since.
inline bool SameFile(const FileIdentity& a, const FileIdentity& b) {
  return a.device == b.device && a.inode == b.inode;
}

// The steps of a rewrite: `edit` changes a copy of the file; `check_tags` compares whatever of
// the original and the edited copy is not audio (B_OK when nothing but the intended change
// differs); `check_audio` compares their audio. The checks read the original from the
// descriptor they are given: no one, this program included, may open it while it is held. `audio_from` to `audio_to`
// are the bytes of the file that hold its audio, which the edit must leave where they are and as they are (both 0 when
// not known).
struct RewriteSteps {
  std::function<status_t(const std::string& copy)> edit;
  std::function<status_t(int original, const std::string& copy)> check_tags;
  std::function<status_t(int original, const std::string& copy)> check_audio;
  off_t audio_from = 0;
  off_t audio_to = 0;
  // The tags all come before the audio (MP3, FLAC): a new file may be made of the edited head of
  // the file and the audio after it.
  bool tags_before_audio = false;
  // Set to stop a rewrite that has not replaced anything yet (B_CANCELED).
  const std::atomic<bool>* cancel = nullptr;
  // Told the share of the work done, from 0 to 1, now and then.
  std::function<void(float done)> progress;
  RewriteStageHook stage;
};

// What a write of a file's tags may be told and tell on the way (audio::WriteTempoTagsSafely); all
// optional.
struct TempoWriteControl {
  // Set to stop the write before it has replaced anything (B_CANCELED).
  const std::atomic<bool>* cancel = nullptr;
  std::function<void(float done)> progress;
  RewriteStageHook stage;
};

// Changes a file so that it is at every moment either the original or the complete new one,
// and through a symbolic link changes the file it leads to. All the while the file is held
// under a write lease (WriteLease.h).
//
// Where the edit only changes bytes outside the audio and keeps the file's size (a tag with room
// left in it), the changed bytes are written into the file itself under a journal
// (WriteJournal.h): the file keeps its inode, its hard links, owner, attributes and flags. The
// edit is tried on a copy beside the file that holds everything but the audio (a sparse file).
//
// Otherwise a complete copy is made beside the file, edited, checked (tags and audio), given
// the original's owner, permissions, extended attributes (ACLs among them), file flags and
// access time, flushed, and renamed over the original. A file with other hard links
// (B_OTHER_LINKS), whose owner the copy cannot get (B_OWNER_NOT_KEPT), or in a sticky folder
// that lets only its owner replace it (B_STICKY_FOLDER) is then refused.
//
// On any failure nothing is left beside the file and it stays as it was. A file that changed
// since `opened` (B_BUSY), that another program has open (B_FILE_IN_USE), that is read-only
// (B_PERMISSION_DENIED), on a read-only file system (B_READ_ONLY_DEVICE) or in a folder that is
// read-only (B_NOT_ALLOWED) is not touched at all. A failing edit on a disk that has no room left
// gives B_DEVICE_FULL, a process file-size limit B_SIZE_LIMIT.
status_t RewriteFile(const std::string& path, const FileIdentity& opened, const RewriteSteps& steps);

// What RewriteFile would refuse the file for now, or B_OK.
status_t RewriteRefusal(const std::string& path, const FileIdentity& opened);

}  // namespace platform
