#pragma once

#include <vector>

namespace audio {

// One way of counting the beat of a piece: a tempo and how well the audio's onsets bear it out.
struct TempoLevel {
  float tempo = 0;   // beats per minute
  double score = 0;  // higher is likelier; only comparable within one analysis
};

// What the detector found in a stream of audio.
struct TempoAnalysis {
  // The tempo it would count, in beats per minute; 0 when the audio shows no beat.
  float tempo = 0;
  // The same beat counted at other levels (halved, doubled, thirds...), each scored, the
  // tempo itself among them, so that a tempo range can pick the likeliest level inside it.
  std::vector<TempoLevel> levels;
  // Seconds of audio analysed.
  double seconds = 0;
};

}  // namespace audio
