/*
 * Builds test audio in memory as mono float samples. A beat is first laid out as a list of timed
 * hits, then each hit is synthesized and added into one zeroed buffer, so overlapping sounds mix.
 * Noise generators are local with fixed seeds, so repeated calls with the same arguments give the
 * same samples.
 */
#include "tests/audio/SynthBeat.h"

#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// One drum hit or note, `t` seconds after it starts.
double Kick(double t) { return std::sin(kTwoPi * 55 * t) * std::exp(-25 * t); }
double Tonal(double t, double frequency) { return 0.5 * std::sin(kTwoPi * frequency * t) * std::exp(-6 * t); }

struct Hit {
  double at;  // seconds after the first beat
  int kind;   // 0 kick, 1 snare, 2 hat, 3 click, 4 accented click, 5 low note, 6 chord
};

std::vector<Hit> HitsOf(const SynthBeat& beat) {
  const double length = 60.0 / beat.tempo;
  std::vector<Hit> hits;
  // The small margin stops rounding from adding a beat at the very end: at 120 BPM, 8 seconds
  // gives indexes 0 to 15, and index 16 lands on 8.0 and is left out.
  for (int index = 0; double(index) * length < beat.seconds - 1e-9; ++index) {
    const double at = double(index) * length;
    switch (beat.groove) {
      case Groove::kDrums:
      case Groove::kSwungDrums:
        hits.push_back({at, index % 2 == 0 ? 0 : 1});
        hits.push_back({at, 2});
        // At 120 BPM the off-beat hat falls 0.25 s after the beat, or 0.333 s when swung.
        hits.push_back({at + length * (beat.groove == Groove::kSwungDrums ? 2.0 / 3 : 0.5), 2});
        break;
      case Groove::kClicks:
        hits.push_back({at, index % 4 == 0 ? 4 : 3});
        break;
      case Groove::kWaltz:
        hits.push_back({at, index % 3 == 0 ? 5 : 6});
        break;
    }
  }
  return hits;
}

}  // namespace

std::vector<float> MakeSynthBeat(const SynthBeat& beat, int rate) {
  const auto length = size_t(std::llround((beat.lead_in + beat.seconds + beat.tail) * rate));
  std::vector<float> samples(length, 0.0f);
  // One generator serves every noisy hit in turn, so adding or reordering hits changes the noise
  // of those after it.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> noise(-1, 1);
  for (const Hit& hit : HitsOf(beat)) {
    // An off-beat hat can fall past `seconds` when the last beat is cut short; the tail only lets
    // earlier hits ring out.
    if (hit.at >= beat.seconds) continue;
    // Rounding each absolute time keeps errors from adding up: at 128 BPM and 44100 Hz, beats
    // start at samples 0, 20672 and 41344.
    const auto first = size_t(std::llround((beat.lead_in + hit.at) * rate));
    // A hit sounds for at most half a second, and never past the end of the beat's time.
    const auto last = std::min(
        length, size_t(std::llround((beat.lead_in + std::min(hit.at + 0.5, beat.seconds + beat.tail)) * rate)));
    for (size_t i = first; i < last; ++i) {
      const double t = double(i - first) / rate;
      double value = 0;
      switch (hit.kind) {
        case 0:
          value = 0.8 * Kick(t);
          break;
        case 1:
          value = 0.4 * noise(random) * std::exp(-40 * t);
          break;
        case 2:
          value = 0.2 * noise(random) * std::exp(-200 * t);
          break;
        case 3:
          value = 0.4 * noise(random) * std::exp(-400 * t);
          break;
        case 4:
          value = 0.8 * noise(random) * std::exp(-400 * t);
          break;
        case 5:
          value = Tonal(t, 110);
          break;
        case 6:
          // Each note peaks below 0.5, so halving the sum keeps a chord within 0.75.
          value = 0.5 * (Tonal(t, 220) + Tonal(t, 277.2) + Tonal(t, 329.6));
          break;
      }
      samples[i] += float(value);
    }
  }
  return samples;
}

std::vector<float> MakeNoise(double seconds, int rate, float level) {
  std::vector<float> samples(size_t(seconds * rate));
  std::mt19937 random(11);
  // A `level` of 0 gives silence; it must not be negative, since the lower bound may not exceed
  // the upper.
  std::uniform_real_distribution<float> noise(-level, level);
  for (float& sample : samples) sample = noise(random);
  return samples;
}

std::vector<float> MakeTone(double seconds, int rate, double frequency) {
  std::vector<float> samples(size_t(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = float(0.5 * std::sin(kTwoPi * frequency * double(i) / rate));
  return samples;
}
