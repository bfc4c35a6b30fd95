#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "platform/app/Messenger.h"
#include "platform/storage/Entry.h"
#include "platform/support/SupportDefs.h"

namespace platform {

// The tempo of a file's audio in beats per minute (0 when it shows no beat), found on the
// calling thread. `progress`, when given, learns how many seconds of audio have been decoded.
// B_CANCELED as soon as `cancel` is set.
status_t DetectTempo(const entry_ref* ref, const std::atomic<bool>& cancel, float* tempo,
                     const std::function<void(double seconds)>& progress = {});

// Finds the tempo of an audio file on a thread of its own and reports to a looper by messages:
// `progress_code` with "permille" (int32) now and then, and once at the end `done_code` with
// "status" (int32: B_OK, or why not) and "tempo" (float, 0 when the audio shows no beat). Every
// message carries "job" (int32), the number given here, so that the reports of a job that was
// given up can be told from those of the one that replaced it. Destroying the object cancels the
// job and waits for its thread, which stops within a packet; a cancelled job reports nothing more.
class TempoDetection {
 public:
  // `duration` is the track's length in microseconds, for the progress; 0 when it is not known.
  TempoDetection(const entry_ref& ref, bigtime_t duration, int32 job, BMessenger target, uint32 progress_code,
                 uint32 done_code);
  ~TempoDetection();
  TempoDetection(const TempoDetection&) = delete;
  TempoDetection& operator=(const TempoDetection&) = delete;

 private:
  void Run(entry_ref ref, bigtime_t duration, int32 job, BMessenger target, uint32 progress_code, uint32 done_code);

  std::atomic<bool> cancel_{false};
  std::thread thread_;
};

}  // namespace platform
