#include "audio/OnsetStrength.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audio {
namespace {

// Frames of about 46 ms (a power of two for the FFT), four hops to a frame.
size_t FrameSize(int rate) {
  size_t size = 64;
  while (double(size) < 0.046 * rate) size *= 2;
  return size;
}

// Bands from 30 Hz to 5 kHz, each a third of an octave but never narrower than a bin.
std::vector<std::pair<size_t, size_t>> Bands(int rate, size_t size) {
  const double bin_width = double(rate) / double(size);
  const size_t last_bin = size / 2;
  const double third = std::pow(2.0, 1.0 / 3);
  std::vector<std::pair<size_t, size_t>> bands;
  size_t first = std::max<size_t>(1, size_t(30 / bin_width));
  for (double edge = 30 * third; first < last_bin && edge / third < 5000; edge *= third) {
    size_t end = std::min(last_bin, std::max(first + 1, size_t(std::lround(edge / bin_width))));
    if (end <= first) continue;
    bands.emplace_back(first, end);
    first = end;
  }
  return bands;
}

// How much a band's magnitude is raised before its logarithm. At 1, a band's level is
// logarithmic from about 40 dB below full scale up, and fades out below: a soft hit after
// silence rises by what it is loud, not by the whole way up from nothing.
constexpr float kCompression = 1;
// A band's rise counts from a tenth above its level on: a steady tone's level wavers by less
// from frame to frame, and shows no onsets.
constexpr float kLeastRise = 0.1f;

}  // namespace

OnsetStrength::OnsetStrength(int rate)
    : rate_(rate), hop_(FrameSize(rate) / 4), fft_(FrameSize(rate)), bands_(Bands(rate, FrameSize(rate))) {
  const size_t size = fft_.size();
  window_.resize(size);
  for (size_t i = 0; i < size; ++i)
    window_[i] = float(0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(size)));
  values_.reserve(std::min<size_t>(kMostFrames, 1 << 16));
}

std::vector<float> OnsetStrength::Levels(const float* frame) const {
  std::vector<float> windowed(fft_.size());
  for (size_t i = 0; i < windowed.size(); ++i) windowed[i] = frame[i] * window_[i];
  const auto& bins = fft_.Transform(windowed.data());
  std::vector<float> levels(bands_.size());
  for (size_t band = 0; band < bands_.size(); ++band) {
    float sum = 0;
    for (size_t bin = bands_[band].first; bin < bands_[band].second; ++bin) sum += std::abs(bins[bin]);
    // A damaged file may decode to samples that are no numbers; they count as silence.
    levels[band] = std::isfinite(sum) ? std::log1p(kCompression * std::min(sum, 1e30f)) : 0.0f;
  }
  return levels;
}

float OnsetStrength::Flux(const std::vector<float>& before, const std::vector<float>& after) {
  float flux = 0;
  for (size_t band = 0; band < after.size(); ++band) flux += std::max(0.0f, after[band] - before[band] - kLeastRise);
  return flux;
}

// Frame i spans the samples from i hops less Lead() on. Those that start before the stream wait
// for its end (Values); Feed makes the others as soon as their samples are in.
void OnsetStrength::Feed(const float* samples, size_t count) {
  const size_t size = fft_.size();
  const size_t lead = Lead();
  if (head_.size() < 2 * size) head_.insert(head_.end(), samples, samples + std::min(count, 2 * size - head_.size()));
  recent_.insert(recent_.end(), samples, samples + count);
  fed_ += count;
  if (next_frame_ == 0) next_frame_ = WrappedFrames();
  for (;;) {
    const size_t start = next_frame_ * hop_ - lead;
    if (start + size > fed_) break;
    if (values_.size() < kMostFrames) {
      std::vector<float> levels = Levels(recent_.data() + (start - recent_start_));
      if (first_levels_.empty()) {
        first_levels_ = levels;
        values_.assign(next_frame_ + 1, 0.0f);
      } else {
        values_.push_back(Flux(last_levels_, levels));
      }
      last_levels_ = std::move(levels);
    }
    ++next_frame_;
  }
  // Kept: what the next frame needs, and the last frame's worth for the way round.
  const size_t keep_from = std::min(next_frame_ * hop_ - lead, fed_ - std::min(fed_, size));
  recent_.erase(recent_.begin(), recent_.begin() + std::ptrdiff_t(keep_from - recent_start_));
  recent_start_ = keep_from;
}

std::vector<float> OnsetStrength::Values() const {
  std::vector<float> values = values_;
  const size_t size = fft_.size();
  const size_t wrapped = WrappedFrames();
  if (first_levels_.empty() || head_.size() < 2 * size) return values;
  // The stream round from its last samples into its first ones, for the frames before the first
  // made in Feed and the one before them: sample 0 is round[size].
  std::vector<float> round(recent_.end() - std::ptrdiff_t(size), recent_.end());
  round.insert(round.end(), head_.begin(), head_.end());
  const size_t first_start = size - Lead();
  std::vector<float> before = Levels(round.data() + (first_start - hop_));
  for (size_t frame = 0; frame < wrapped; ++frame) {
    std::vector<float> levels = Levels(round.data() + (first_start + frame * hop_));
    values[frame] = Flux(before, levels);
    before = std::move(levels);
  }
  values[wrapped] = Flux(before, first_levels_);
  return values;
}

}  // namespace audio
