#include "platform/media/TempoDetection.h"

#include <algorithm>

#include "platform/app/Message.h"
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

TempoDetection::TempoDetection(const entry_ref& ref, bigtime_t duration, int32 job, BMessenger target,
                               uint32 progress_code, uint32 done_code)
    : thread_(&TempoDetection::Run, this, ref, duration, job, target, progress_code, done_code) {}

TempoDetection::~TempoDetection() {
  cancel_.store(true);
  thread_.join();
}

void TempoDetection::Run(entry_ref ref, bigtime_t duration, int32 job, BMessenger target, uint32 progress_code,
                         uint32 done_code) {
  int32 reported = 0;
  // Each new thousandth of the track is reported.
  auto progress = [&](double seconds) {
    if (duration <= 0) return;
    int32 permille = int32(std::min(999.0, seconds * 1e9 / double(duration)));
    if (permille <= reported) return;
    reported = permille;
    BMessage message(progress_code);
    message.AddInt32("job", job);
    message.AddInt32("permille", permille);
    target.SendMessage(&message);
  };
  float tempo = 0;
  status_t status = DetectTempo(&ref, cancel_, &tempo, progress);
  if (status == B_CANCELED) return;
  BMessage done(done_code);
  done.AddInt32("job", job);
  done.AddInt32("status", status);
  done.AddFloat("tempo", tempo);
  target.SendMessage(&done);
}

}  // namespace platform
