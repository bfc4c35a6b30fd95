#include "audio/TempoDetector.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "audio/Periodicity.h"
#include "audio/Pulses.h"

namespace audio {
namespace {

// The tempos searched, in beats per minute.
constexpr float kSlowest = 30;
constexpr float kFastest = 300;
// How many of the autocorrelation's strongest periods are tried as beats.
constexpr size_t kPeriodsTried = 6;
// The ratios at which a beat may be heard instead of the one found: every other beat, two in
// one, and the thirds that swing and 3-3-2 accents make repeat.
constexpr float kLevelRatios[] = {0.25f, 1 / 3.0f, 0.5f, 2 / 3.0f, 0.75f, 1, 4 / 3.0f, 1.5f, 2, 3, 4};
// A beat grid whose beats stand less than this many standard errors above the mean onset
// strength is no beat: noise and sustained sounds stay below it.
constexpr double kLeastBeatStrength = 6;

// How likely a musician counts a tempo, before hearing anything: most music is counted near
// 120 BPM, and an octave away from it is half as likely.
float Prior(float tempo) {
  double octaves = std::log2(double(tempo) / 120.0);
  return float(std::exp(-0.5 * octaves * octaves / (0.85 * 0.85)));
}

}  // namespace

TempoDetector::TempoDetector(int rate) : rate_(rate), onsets_(rate) {}

TempoAnalysis TempoDetector::Analyse() const {
  TempoAnalysis analysis;
  analysis.seconds = double(onsets_.SamplesFed()) / double(rate_);
  const double frame_rate = onsets_.FrameRate();
  const Pulses pulses(onsets_.Values());
  if (!pulses.HasOnsets()) return analysis;

  auto period_of = [&](float tempo) { return 60.0 * frame_rate / double(tempo); };
  auto tempo_of = [&](double period) { return float(60.0 * frame_rate / period); };
  // Each candidate's grid, scored by its onset strength and its likelihood.
  auto score_of = [&](float tempo) { return pulses.GridStrength(period_of(tempo)) * Prior(tempo); };

  std::vector<float> candidates;
  for (double period : StrongestPeriods(pulses, period_of(kFastest), period_of(kSlowest), kPeriodsTried))
    for (float ratio : kLevelRatios) {
      float tempo = tempo_of(period) * ratio;
      if (tempo < kSlowest || tempo > kFastest) continue;
      bool known = std::any_of(candidates.begin(), candidates.end(),
                               [&](float other) { return std::fabs(other / tempo - 1) < 0.02f; });
      if (!known) candidates.push_back(tempo);
    }
  if (candidates.empty()) return analysis;

  float best = *std::max_element(candidates.begin(), candidates.end(),
                                 [&](float a, float b) { return score_of(a) < score_of(b); });
  const BeatGrid grid = pulses.RefineGrid(period_of(best));
  if (grid.strength < kLeastBeatStrength) return analysis;

  analysis.tempo = tempo_of(grid.period);
  analysis.first_beat = grid.phase / frame_rate;
  for (float ratio : kLevelRatios) {
    float tempo = analysis.tempo * ratio;
    analysis.levels.push_back({tempo, ratio == 1 ? score_of(best) : score_of(tempo)});
  }
  return analysis;
}

}  // namespace audio
