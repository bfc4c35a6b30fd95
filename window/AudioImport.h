#pragma once

#include <deque>
#include <memory>

#include "platform/app/Message.h"
#include "platform/app/MessageRunner.h"
#include "platform/media/MediaFile.h"
#include "platform/storage/Entry.h"

// An audio file's import between its steps: what the later steps need, and while it waits out
// the pause after an error text, the messages that came meanwhile.
struct AudioImport {
  // Where the import goes on once its pause is over.
  enum class Next { kTrack, kFinish, kEnd };

  entry_ref ref;
  std::unique_ptr<BMediaFile> file;
  BMediaTrack* track = nullptr;
  bigtime_t duration = 0;

  Next next = Next::kEnd;
  std::unique_ptr<BMessageRunner> pause_over;
  std::deque<BMessage> held;
};
