#include "audio/TempoDetector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio/FileTempo.h"
#include "audio/TempoReading.h"
#include "calc/FileTempo.h"
#include "calc/NumberText.h"
#include "tests/audio/SynthBeat.h"

namespace {

constexpr int kRate = audio::kDetectionRate;

audio::TempoAnalysis Analyse(const std::vector<float>& samples) {
  audio::TempoDetector detector(kRate);
  // In blocks of a decoder's size, as files come.
  for (size_t first = 0; first < samples.size(); first += 4096)
    detector.Feed(samples.data() + first, std::min<size_t>(4096, samples.size() - first));
  return detector.Analyse();
}

std::int64_t Microseconds(const std::vector<float>& samples) {
  return std::llround(double(samples.size()) * 1e6 / kRate);
}

// The default range where the tempo lies inside it; otherwise a range around it, as a user
// looking for a slow or a fast tempo would type.
std::pair<float, float> RangeFor(double tempo) {
  if (tempo >= calc::kTempoRangeLow && tempo <= calc::kTempoRangeHigh)
    return {calc::kTempoRangeLow, calc::kTempoRangeHigh};
  return {float(tempo * 0.75), float(tempo * 1.45)};
}

audio::TempoReading Read(const SynthBeat& beat) {
  std::vector<float> samples = MakeSynthBeat(beat, kRate);
  auto [low, high] = RangeFor(beat.tempo);
  return audio::ReadTempo(Analyse(samples), low, high, Microseconds(samples));
}

std::string Describe(const SynthBeat& beat) {
  return "groove " + std::to_string(int(beat.groove)) + " at " + std::to_string(beat.tempo) + " BPM, " +
         std::to_string(beat.seconds) + " s";
}

// Every loop of whole bars reads as a loop with its exact bar count and tempo. Below 90 BPM a beat
// may be counted twice as fast where the range holds that too (the detector leans to the faster
// count, as fast music is more often halved than slow music doubled): its loop reading is then as
// exact.
TEST(TempoDetectorTest, EveryLoopOfOneToSixteenBarsFrom60To200ReadsExactly) {
  const double tempos[] = {60, 72, 85, 96, 110, 120, 125, 128, 140, 150, 160, 170, 174, 180, 190, 200};
  const int bar_counts[] = {1, 2, 3, 4, 5, 6, 8, 12, 16};
  for (Groove groove : {Groove::kDrums, Groove::kClicks, Groove::kSwungDrums})
    for (double tempo : tempos)
      for (int bars : bar_counts) {
        SynthBeat beat{groove, tempo, 240.0 * bars / tempo};
        audio::TempoReading reading = Read(beat);
        ASSERT_EQ(reading.kind, audio::TempoKind::kLoop) << Describe(beat) << ": " << reading.detected;
        const bool doubled =
            2 * tempo <= RangeFor(tempo).second && std::fabs(reading.detected / (2 * tempo) - 1) < 0.02;
        const double counted = doubled ? 2 * tempo : tempo;
        EXPECT_EQ(reading.bars, doubled ? 2 * bars : bars) << Describe(beat);
        EXPECT_EQ(calc::RealText(reading.bpm), calc::RealText(float(counted))) << Describe(beat);
        EXPECT_NEAR(reading.detected, counted, counted * 0.02) << Describe(beat);
      }
}

// A lead-in, a tail or a length that is no whole number of bars makes a song: its tempo is the
// detected one, to a tenth of a beat a minute for a steady beat.
TEST(TempoDetectorTest, ABeatWithALeadInOrATailReadsAsASongAtItsTempo) {
  const SynthBeat songs[] = {
      {Groove::kDrums, 128, 60, 0.37, 0}, {Groove::kDrums, 128, 60, 0, 1.3},     {Groove::kDrums, 97.5, 45, 2.1, 0},
      {Groove::kDrums, 174, 40, 0, 0.6},  {Groove::kSwungDrums, 92, 50, 0.2, 0}, {Groove::kClicks, 140, 30.7, 0, 0},
      {Groove::kWaltz, 90, 40, 0.5, 0},   {Groove::kDrums, 120, 300, 1.0, 2.0},
  };
  for (const SynthBeat& beat : songs) {
    audio::TempoReading reading = Read(beat);
    ASSERT_EQ(reading.kind, audio::TempoKind::kSong) << Describe(beat) << ": " << reading.detected;
    EXPECT_NEAR(reading.detected, beat.tempo, 0.1) << Describe(beat);
    EXPECT_EQ(reading.bpm, reading.detected) << Describe(beat);
    EXPECT_EQ(reading.bars, 0) << Describe(beat);
  }
}

TEST(TempoDetectorTest, SilenceNoiseAToneAndAOneShotHaveNoBeat) {
  const std::vector<std::pair<const char*, std::vector<float>>> cases = {
      {"silence", std::vector<float>(8 * kRate, 0.0f)},
      {"noise", MakeNoise(8, kRate, 0.5f)},
      {"quiet noise", MakeNoise(30, kRate, 0.01f)},
      {"tone", MakeTone(8, kRate, 440)},
      {"one-shot", MakeSynthBeat({Groove::kDrums, 120, 0.4}, kRate)},
      {"two hits", MakeSynthBeat({Groove::kDrums, 120, 0.9}, kRate)},
      {"nothing", {}},
  };
  for (const auto& [name, samples] : cases) {
    audio::TempoReading reading = audio::ReadTempo(Analyse(samples), 70, 180, Microseconds(samples));
    EXPECT_EQ(reading.kind, audio::TempoKind::kNone) << name << ": " << reading.detected;
    EXPECT_EQ(reading.bpm, 0) << name;
  }
}

// The range picks the way of counting the beat that it holds.
TEST(TempoDetectorTest, TheRangeChoosesTheLevelOfTheBeat) {
  std::vector<float> samples = MakeSynthBeat({Groove::kDrums, 128, 30}, kRate);
  audio::TempoAnalysis analysis = Analyse(samples);
  EXPECT_NEAR(audio::TempoInRange(analysis, 70, 180), 128, 0.1);
  EXPECT_NEAR(audio::TempoInRange(analysis, 40, 80), 64, 0.05);
  EXPECT_NEAR(audio::TempoInRange(analysis, 200, 300), 256, 0.2);
  // A range too narrow for any level folds the tempo as far as it goes.
  EXPECT_NEAR(audio::TempoInRange(analysis, 150, 160), calc::FoldTempo(analysis.tempo, 150, 160), 0.01);
  EXPECT_EQ(audio::TempoInRange(audio::TempoAnalysis{}, 70, 180), 0);
}

}  // namespace
