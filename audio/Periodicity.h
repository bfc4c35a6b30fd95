#pragma once

#include <cstddef>
#include <vector>

#include "audio/Pulses.h"

namespace audio {

// The periods, in frames between `shortest` and `longest`, at which the pulses repeat most: the
// peaks of their autocorrelation with each period's first multiples summed in, so that a beat
// whose bars repeat too stands out from a chance repetition. The strongest first, at most
// `count`.
std::vector<double> StrongestPeriods(const Pulses& pulses, double shortest, double longest, size_t count);

}  // namespace audio
