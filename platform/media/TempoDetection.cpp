#include "platform/media/TempoDetection.h"

#include <algorithm>

#include "platform/app/Message.h"
#include "platform/media/MonoDecoder.h"
#include "platform/media/TempoDetector.h"

namespace platform {

TempoDetection::TempoDetection(const entry_ref& ref, bigtime_t duration, int32 job, BMessenger target,
                               uint32 progress_code, uint32 done_code)
    : thread_(&TempoDetection::Run, this, ref, duration, job, target, progress_code, done_code) {}

TempoDetection::~TempoDetection() {
  cancel_.store(true);
  thread_.join();
}

void TempoDetection::Run(entry_ref ref, bigtime_t duration, int32 job, BMessenger target, uint32 progress_code,
                         uint32 done_code) {
  TempoDetector detector(kDetectionRate);
  // The frames the whole track gives at the detection rate; each new thousandth of it is reported.
  const double expected = double(duration) * 1e-6 * kDetectionRate;
  double decoded = 0;
  int32 reported = 0;
  auto sink = [&](const float* samples, size_t count) {
    detector.Feed(samples, count);
    decoded += double(count);
    if (expected <= 0) return;
    int32 permille = int32(std::min(999.0, decoded * 1000.0 / expected));
    if (permille <= reported) return;
    reported = permille;
    BMessage progress(progress_code);
    progress.AddInt32("job", job);
    progress.AddInt32("permille", permille);
    target.SendMessage(&progress);
  };
  status_t status = DecodeMono(&ref, kDetectionRate, cancel_, sink);
  if (status == B_CANCELED) return;
  BMessage done(done_code);
  done.AddInt32("job", job);
  done.AddInt32("status", status);
  done.AddFloat("tempo", status == B_OK ? detector.Tempo() : 0.0f);
  target.SendMessage(&done);
}

}  // namespace platform
