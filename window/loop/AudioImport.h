#pragma once

#include <deque>
#include <memory>

#include "platform/app/Message.h"
#include "platform/app/MessageRunner.h"
#include "platform/media/MediaFile.h"
#include "platform/media/MediaFileProbe.h"
#include "platform/storage/Entry.h"

// An audio file's import between its steps: what the later steps need, and while it waits for
// the file to be read or out the pause after an error text, the messages that came meanwhile.
struct AudioImport {
  // Where the import goes on once it waits no more: its file read, or its pause over.
  enum class Next { kFormat, kTrack, kFinish, kEnd };

  entry_ref ref;
  // Reading the file, until it is read.
  std::unique_ptr<MediaFileProbe> probe;
  // Tells the window to show that the reading takes a while.
  std::unique_ptr<BMessageRunner> slow_notice;
  std::unique_ptr<BMediaFile> file;
  BMediaTrack* track = nullptr;
  bigtime_t duration = 0;

  Next next = Next::kEnd;
  std::unique_ptr<BMessageRunner> pause_over;
  std::deque<BMessage> held;
};
