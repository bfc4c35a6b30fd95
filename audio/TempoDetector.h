#pragma once

#include <cstddef>

#include "audio/OnsetStrength.h"
#include "audio/TempoAnalysis.h"

namespace audio {

// The beat of a stream of mono samples. The stream's onset strength is searched for the
// periods at which it repeats (its autocorrelation, with each period's multiples summed); the
// likeliest periods, and their halves, doubles and thirds, are each laid over the onsets as a
// grid of beats, and the grid that catches the most onset strength for its tempo's likelihood
// wins. Its period and phase are then refined over the whole stream.
class TempoDetector {
 public:
  explicit TempoDetector(int rate);

  void Feed(const float* samples, size_t count) { onsets_.Feed(samples, count); }
  TempoAnalysis Analyse() const;

 private:
  int rate_;
  OnsetStrength onsets_;
};

}  // namespace audio
