#pragma once

#include "audio/TempoAnalysis.h"
#include "platform/app/BackgroundJob.h"
#include "platform/app/Message.h"
#include "platform/app/Messenger.h"
#include "platform/storage/Entry.h"
#include "platform/support/SupportDefs.h"

namespace audio {

// The tempo of an audio file found on a thread of its own. Now and then a copy of `progress`
// goes to the target with "permille" (int32) added, and `done` once the tempo is found; the
// results are then read here. Deleting the detection cancels it and waits for its thread, which
// stops within a packet and reports nothing more.
class TempoDetection {
 public:
  // `duration` is the track's length in microseconds, for the progress; 0 when it is not known.
  TempoDetection(const entry_ref& ref, bigtime_t duration, BMessenger target, const BMessage& progress,
                 const BMessage& done);

  bool IsDone() const { return job_.IsDone(); }
  // Once done: B_OK, or why the audio could not be read; and what was found.
  status_t Status() const { return IsDone() ? status_ : B_BUSY; }
  const TempoAnalysis& Analysis() const { return IsDone() ? analysis_ : none_; }

 private:
  void Run(const std::atomic<bool>& cancelled);

  entry_ref ref_;
  bigtime_t duration_;
  BMessenger target_;
  BMessage progress_;
  status_t status_ = B_NO_INIT;
  TempoAnalysis analysis_;
  const TempoAnalysis none_;
  // Last, so that it is stopped before what it fills goes.
  BackgroundJob job_;
};

}  // namespace audio
