#include "platform/media/TempoDetector.h"

#include <soundtouch/BPMDetect.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// The library takes counts as int; larger blocks go in pieces.
constexpr size_t kLargestFeed = 1 << 20;
// Two readings closer than this fraction are of the same tempo.
constexpr float kSameTempo = 0.02f;

float Found(soundtouch::BPMDetect& detector) {
  float tempo = detector.getBpm();
  return std::isfinite(tempo) && tempo > 0 ? tempo : 0;
}
}  // namespace

TempoDetector::TempoDetector(int rate)
    : rate_(rate),
      detector_(std::make_unique<soundtouch::BPMDetect>(1, rate)),
      fast_detector_(std::make_unique<soundtouch::BPMDetect>(1, 2 * rate)) {}

TempoDetector::~TempoDetector() = default;

void TempoDetector::Feed(const float* samples, size_t count) {
  const size_t shortest = size_t(kShortest * rate_);
  if (fed_ < shortest) {
    size_t kept = std::min(count, shortest - start_.size());
    start_.insert(start_.end(), samples, samples + kept);
  }
  FeedDetectors(samples, count);
}

void TempoDetector::FeedDetectors(const float* samples, size_t count) {
  fed_ += count;
  while (count > 0) {
    size_t piece = std::min(count, kLargestFeed);
    detector_->inputSamples(samples, int(piece));
    fast_detector_->inputSamples(samples, int(piece));
    samples += piece;
    count -= piece;
  }
}

float TempoDetector::Tempo() {
  const size_t shortest = size_t(kShortest * rate_);
  while (!start_.empty() && fed_ < shortest) FeedDetectors(start_.data(), start_.size());
  start_.clear();
  float slow = Found(*detector_);
  float fast = 2 * Found(*fast_detector_);
  if (slow <= 0) return fast;
  // Evenly accented beats can peak three beats apart for the first detector; the second one
  // then reads three or six times its tempo.
  for (float times : {3.0f, 6.0f})
    if (fast > 0 && std::fabs(fast / slow / times - 1) < kSameTempo) return 3 * slow;
  return slow;
}

}  // namespace platform
