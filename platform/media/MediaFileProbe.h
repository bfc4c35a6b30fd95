#pragma once

#include <memory>

#include "platform/app/BackgroundJob.h"
#include "platform/media/AudioProbe.h"
#include "platform/media/MediaFile.h"
#include "platform/storage/Entry.h"

class BMessage;
class BMessenger;

// An audio file read on a thread of its own, so that the window asking keeps drawing and
// answering: DONE goes to the target when the facts are in. Deleting the probe before then
// cancels the reading at once.
class MediaFileProbe {
 public:
  MediaFileProbe(const entry_ref& ref, BMessenger target, const BMessage& done);

  bool IsDone() const { return job_.IsDone(); }
  // The file read, once done; nullptr before.
  std::unique_ptr<BMediaFile> TakeFile();

 private:
  entry_ref ref_;
  platform::FileFacts facts_;
  // Last, so that it is stopped before what it fills goes.
  BackgroundJob job_;
};
