#include "platform/media/TempoDetector.h"

#include <soundtouch/BPMDetect.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// The library takes counts as int; larger blocks go in pieces.
constexpr size_t kLargestFeed = 1 << 20;
}  // namespace

TempoDetector::TempoDetector(int rate) : detector_(std::make_unique<soundtouch::BPMDetect>(1, rate)) {}

TempoDetector::~TempoDetector() = default;

void TempoDetector::Feed(const float* samples, size_t count) {
  while (count > 0) {
    size_t piece = std::min(count, kLargestFeed);
    detector_->inputSamples(samples, int(piece));
    samples += piece;
    count -= piece;
  }
}

float TempoDetector::Tempo() {
  float tempo = detector_->getBpm();
  return std::isfinite(tempo) && tempo > 0 ? tempo : 0;
}

}  // namespace platform
