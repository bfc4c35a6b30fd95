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
// The fewest beats a stream must hold for a tempo.
constexpr double kLeastBeats = 3.5;
// How many of the autocorrelation's strongest periods are tried as beats.
constexpr size_t kPeriodsTried = 6;
// The ratios at which a beat may be heard instead of the one found: every other beat, two in
// one, and the thirds that swing and 3-3-2 accents make repeat.
constexpr float kLevelRatios[] = {0.25f, 1 / 3.0f, 0.5f, 2 / 3.0f, 0.75f, 1, 4 / 3.0f, 1.5f, 2, 3, 4};
// Halfway hits at least this strong beside the beats' make the halfway points beats too: from
// there on the grid twice as fast stands as many standard errors above the mean ((1 + share) / 2
// of the strength on twice the beats).
const double kEvenHalfway = std::sqrt(2.0) - 1;
// A beat grid that stands less than this far above what grids catch by chance is no beat: noise
// and sustained sounds reach about 1 (the luckiest grid of noise 1.3), a beat 1.45 in four swung
// beats and more the longer it lasts.
constexpr double kLeastBeatOverChance = 1.4;

// How likely a musician counts a tempo, before hearing anything: most music is counted near
// kLikeliest, and less the further from it (measured on the evaluation set: 120 reads fast music
// at half its tempo more often, 140 slow music at twice it).
constexpr double kLikeliest = 130;
float Prior(float tempo) {
  double octaves = std::log2(double(tempo) / kLikeliest);
  return float(std::exp(-0.5 * octaves * octaves));
}

}  // namespace

TempoDetector::TempoDetector(int rate) : rate_(rate), onsets_(rate) {}

TempoAnalysis TempoDetector::Analyse() const {
  TempoAnalysis analysis;
  analysis.seconds = double(onsets_.SamplesFed()) / double(rate_);
  const double frame_rate = onsets_.FrameRate();
  const Pulses pulses(onsets_.Values());
  if (!pulses.HasOnsets()) return analysis;
  // A beat is heard only once it has come round a few times.
  const float slowest = std::max(kSlowest, float(kLeastBeats * 60 / analysis.seconds));

  auto period_of = [&](float tempo) { return 60.0 * frame_rate / double(tempo); };
  auto tempo_of = [&](double period) { return float(60.0 * frame_rate / period); };
  // Each candidate's grid, scored by its onset strength and its likelihood.
  auto score_of = [&](float tempo) { return pulses.GridStrength(period_of(tempo)) * Prior(tempo); };

  std::vector<float> candidates;
  for (double period : StrongestPeriods(pulses, period_of(kFastest), period_of(slowest), kPeriodsTried))
    for (float ratio : kLevelRatios) {
      float tempo = tempo_of(period) * ratio;
      if (tempo < slowest || tempo > kFastest) continue;
      bool known = std::any_of(candidates.begin(), candidates.end(),
                               [&](float other) { return std::fabs(other / tempo - 1) < 0.02f; });
      if (!known) candidates.push_back(tempo);
    }
  if (candidates.empty()) return analysis;

  float best = *std::max_element(candidates.begin(), candidates.end(),
                                 [&](float a, float b) { return score_of(a) < score_of(b); });
  BeatGrid grid = pulses.RefineGrid(period_of(best));
  // Hits as strong halfway between the beats as on them: the beat is twice as fast.
  while (pulses.HalfwayShare(grid) >= kEvenHalfway && tempo_of(grid.period / 2) <= kFastest)
    grid = pulses.RefineGrid(grid.period / 2);
  if (grid.strength < kLeastBeatOverChance * pulses.ChanceStrength(grid.period)) return analysis;

  analysis.tempo = tempo_of(grid.period);
  for (float ratio : kLevelRatios) {
    float tempo = analysis.tempo * ratio;
    analysis.levels.push_back({tempo, ratio == 1 ? score_of(best) : score_of(tempo)});
  }
  return analysis;
}

}  // namespace audio
