// The tempo detector over arbitrary samples: the input's bytes as 32-bit floats (NaN and
// infinities included), played round for three seconds as a loop would be, so that any pattern
// of a few bytes is a beat to look for.
#include <cmath>
#include <cstring>
#include <vector>

#include "audio/FileTempo.h"
#include "audio/TempoDetector.h"
#include "audio/TempoReading.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t count = size / sizeof(float);
  if (count == 0) return 0;
  std::vector<float> pattern(count);
  std::memcpy(pattern.data(), data, count * sizeof(float));
  std::vector<float> samples(3 * audio::kDetectionRate);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = pattern[i % count];

  audio::TempoDetector detector(audio::kDetectionRate);
  detector.Feed(samples.data(), samples.size());
  const audio::TempoAnalysis analysis = detector.Analyse();
  FUZZ_CHECK(analysis.tempo == 0 || (std::isfinite(analysis.tempo) && analysis.tempo > 0));
  for (const audio::TempoLevel& level : analysis.levels)
    FUZZ_CHECK(std::isfinite(level.tempo) && std::isfinite(level.score));

  const std::int64_t microseconds = 3'000'000;
  const audio::TempoReading reading = audio::ReadTempo(analysis, 70, 180, microseconds);
  switch (reading.kind) {
    case audio::TempoKind::kNone:
      FUZZ_CHECK(reading.bpm == 0 && reading.bars == 0);
      break;
    case audio::TempoKind::kLoop:
      FUZZ_CHECK(reading.bars >= 1 && std::isfinite(reading.bpm) && reading.bpm > 0);
      break;
    case audio::TempoKind::kSong:
      FUZZ_CHECK(reading.bars == 0 && reading.bpm == reading.detected && reading.bpm > 0);
      break;
  }
  if (reading.kind != audio::TempoKind::kNone)
    FUZZ_CHECK(reading.detected >= 70 * 0.99f && reading.detected <= 180 * 1.01f);
  return 0;
}
