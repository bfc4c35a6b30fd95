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
  std::vector<std::pair<size_t, size_t>> bands;
  size_t first = std::max<size_t>(1, size_t(30 / bin_width));
  for (double edge = 30 * std::pow(2.0, 1.0 / 3); first < last_bin && edge / std::pow(2.0, 1.0 / 3) < 5000;
       edge *= std::pow(2.0, 1.0 / 3)) {
    size_t end = std::min(last_bin, std::max(first + 1, size_t(std::lround(edge / bin_width))));
    if (end <= first) continue;
    bands.emplace_back(first, end);
    first = end;
  }
  return bands;
}

// How much a band's magnitude is raised before its logarithm: quiet bands count, but their
// noise does not swamp the flux.
constexpr float kCompression = 100;

}  // namespace

OnsetStrength::OnsetStrength(int rate)
    : rate_(rate), hop_(FrameSize(rate) / 4), fft_(FrameSize(rate)), bands_(Bands(rate, FrameSize(rate))) {
  const size_t size = fft_.size();
  window_.resize(size);
  for (size_t i = 0; i < size; ++i)
    window_[i] = float(0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(size)));
  frame_.resize(size);
  bands_now_.resize(bands_.size());
  // The first frame is heard against a silent one before it, as a stream starting on a beat is.
  last_bands_.assign(bands_.size(), 0.0f);
  // The first frame's start is padded with silence, so frame 0 is centred on the stream's start.
  pending_.assign(size / 2, 0.0f);
  values_.reserve(std::min<size_t>(kMostFrames, 1 << 16));
}

void OnsetStrength::Feed(const float* samples, size_t count) {
  fed_ += count;
  const size_t size = fft_.size();
  while (count > 0) {
    size_t taken = std::min(count, size - pending_.size());
    pending_.insert(pending_.end(), samples, samples + taken);
    samples += taken;
    count -= taken;
    if (pending_.size() < size) return;
    AddFrame();
    pending_.erase(pending_.begin(), pending_.begin() + std::ptrdiff_t(hop_));
  }
}

void OnsetStrength::AddFrame() {
  if (values_.size() >= kMostFrames) return;
  for (size_t i = 0; i < frame_.size(); ++i) frame_[i] = pending_[i] * window_[i];
  const auto& bins = fft_.Transform(frame_.data());
  float flux = 0;
  for (size_t band = 0; band < bands_.size(); ++band) {
    float sum = 0;
    for (size_t bin = bands_[band].first; bin < bands_[band].second; ++bin) sum += std::abs(bins[bin]);
    float level = std::log1p(kCompression * sum);
    flux += std::max(0.0f, level - last_bands_[band]);
    last_bands_[band] = level;
  }
  values_.push_back(flux);
}

}  // namespace audio
