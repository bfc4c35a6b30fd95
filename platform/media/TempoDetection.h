#pragma once

#include <atomic>
#include <functional>

#include "platform/app/BackgroundJob.h"
#include "platform/app/Message.h"
#include "platform/app/Messenger.h"
#include "platform/storage/Entry.h"
#include "platform/support/SupportDefs.h"

namespace platform {

// The tempo of a file's audio in beats per minute (0 when it shows no beat), found on the
// calling thread. `progress`, when given, learns how many seconds of audio have been decoded.
// B_CANCELED as soon as `cancel` is set.
status_t DetectTempo(const entry_ref* ref, const std::atomic<bool>& cancel, float* tempo,
                     const std::function<void(double seconds)>& progress = {});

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
  // Once done: B_OK, or why the audio could not be read; and the tempo, 0 for none.
  status_t Status() const { return IsDone() ? status_ : B_BUSY; }
  float Tempo() const { return IsDone() ? tempo_ : 0.0f; }

 private:
  void Run(const std::atomic<bool>& cancelled);

  entry_ref ref_;
  bigtime_t duration_;
  BMessenger target_;
  BMessage progress_;
  status_t status_ = B_NO_INIT;
  float tempo_ = 0;
  // Last, so that it is stopped before what it fills goes.
  BackgroundJob job_;
};

}  // namespace platform
