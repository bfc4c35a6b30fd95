#include "platform/media/TempoDetection.h"

#include <algorithm>

#include "platform/media/MonoDecoder.h"
#include "platform/media/TempoDetector.h"

namespace platform {
namespace {
// The rate the audio is detected at: the beat lives far below it, and the detector only looks
// at the loudness below a few hundred hertz.
constexpr int kDetectionRate = 11025;
}  // namespace

status_t DetectTempo(const entry_ref* ref, const std::atomic<bool>& cancel, float* tempo,
                     const std::function<void(double seconds)>& progress) {
  TempoDetector detector(kDetectionRate);
  double decoded = 0;
  auto sink = [&](const float* samples, size_t count) {
    detector.Feed(samples, count);
    decoded += double(count);
    if (progress) progress(decoded / kDetectionRate);
  };
  status_t status = DecodeMono(ref, kDetectionRate, cancel, sink);
  *tempo = status == B_OK ? detector.Tempo() : 0.0f;
  return status;
}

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
    // Seconds times 1e9 over microseconds gives thousandths: 30 s of 120000000 is 250. The cap
    // holds when decoding outruns the stated duration.
    int32 permille = int32(std::min(999.0, seconds * 1e9 / double(duration_)));
    // Starting from 0, the values sent only rise.
    if (permille <= reported) return;
    reported = permille;
    BMessage message(progress_);
    message.AddInt32("permille", permille);
    target_.SendMessage(&message);
  };
  status_ = DetectTempo(&ref_, cancelled, &tempo_, progress);
}

}  // namespace platform
