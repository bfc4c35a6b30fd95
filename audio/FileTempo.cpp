/*
 * Streams decoded mono samples block by block into a tempo detector, which is asked for its result
 * only after the decoding has succeeded.
 */
#include "audio/FileTempo.h"

#include "audio/TempoDetector.h"
#include "platform/media/MonoDecoder.h"

namespace audio {

status_t AnalyseFileTempo(const entry_ref* ref, const std::atomic<bool>& cancel, TempoAnalysis* analysis,
                          const std::function<void(double seconds)>& progress) {
  TempoDetector detector(kDetectionRate);
  double decoded = 0;
  auto sink = [&](const float* samples, size_t count) {
    detector.Feed(samples, count);
    decoded += double(count);
    if (progress) progress(decoded / kDetectionRate);
  };
  // When decoding fails or is cancelled, the caller gets an empty analysis, not one of partial
  // audio.
  status_t status = platform::DecodeMono(ref, kDetectionRate, cancel, sink);
  *analysis = status == B_OK ? detector.Analyse() : TempoAnalysis{};
  return status;
}

}  // namespace audio
