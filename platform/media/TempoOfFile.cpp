#include "platform/media/MonoDecoder.h"
#include "platform/media/TempoDetection.h"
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

}  // namespace platform
