#pragma once

#include <atomic>

#include "platform/app/BackgroundJob.h"
#include "platform/app/Message.h"
#include "platform/app/Messenger.h"
#include "platform/storage/Entry.h"
#include "platform/storage/SafeRewrite.h"

// A tempo written into a file off the window's thread: into its tags (copying a large file takes
// seconds) or into its attribute. Now and then a copy of `progress` goes to the target with
// "permille" (int32) added, and `done` once written; the results are then read here. Deleting
// the write cancels what has not replaced the file yet and waits for its thread.
class TempoWrite {
 public:
  enum class Into { kTag, kAttribute };

  // `bars` 0: no bar count is known.
  TempoWrite(Into into, const entry_ref& ref, const platform::FileIdentity& opened, float tempo, int32 bars,
             BMessenger target, const BMessage& progress, const BMessage& done);

  bool IsDone() const { return job_.IsDone(); }
  Into Target() const { return into_; }
  float Tempo() const { return tempo_; }
  // Once done: B_OK or why it was not written; whether the tag holds the tempo rounded.
  status_t Status() const { return IsDone() ? status_ : B_BUSY; }
  bool Rounded() const { return rounded_; }
  // What the file is now, for later writes: as the write left it where it was as opened until
  // then, otherwise as it was opened (so a change by someone else is still noticed).
  const platform::FileIdentity& Identity() const { return identity_; }

 private:
  void Run(const std::atomic<bool>& cancelled);

  Into into_;
  entry_ref ref_;
  platform::FileIdentity identity_;
  float tempo_;
  int32 bars_;
  BMessenger target_;
  BMessage progress_;
  status_t status_ = B_NO_INIT;
  bool rounded_ = false;
  // Last, so that it is stopped before what it fills goes.
  BackgroundJob job_;
};
