/*
 * Runs a file's tempo analysis as a job, sending progress messages to the target and keeping the
 * status and analysis in members.
 */
#include "audio/TempoDetection.h"

#include <algorithm>

#include "audio/FileTempo.h"

namespace audio {

TempoDetection::TempoDetection(const entry_ref& ref, bigtime_t duration, BMessenger target, const BMessage& progress,
                               const BMessage& done)
    : ref_(ref),
      duration_(duration),
      target_(target),
      progress_(progress),
      job_([this](const std::atomic<bool>& cancelled) { Run(cancelled); }, target, done) {}

void TempoDetection::Run(const std::atomic<bool>& cancelled) {
  int32 reported = 0;
  // Each new thousandth of the track is reported.
  auto progress = [&](double seconds) {
    if (duration_ <= 0) return;
    // Seconds times 1e9 over microseconds: 30 seconds of 120,000,000 gives 250. The cap at 999
    // means progress never claims the job is finished.
    int32 permille = int32(std::min(999.0, seconds * 1e9 / double(duration_)));
    if (permille <= reported) return;
    reported = permille;
    // A fresh copy each time, so that "permille" fields do not pile up in the template.
    BMessage message(progress_);
    message.AddInt32("permille", permille);
    target_.SendMessage(&message);
  };
  status_ = AnalyseFileTempo(&ref_, cancelled, &analysis_, progress);
}

}  // namespace audio
