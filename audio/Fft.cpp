/*
 * Wraps KissFFT's real forward transform; plan and output buffer are made once and reused, so a
 * returned reference shows the new bins after the next Transform.
 */
#include "audio/Fft.h"

#include <kiss_fftr.h>

namespace audio {

RealFft::RealFft(size_t size)
    : size_(size), state_(kiss_fftr_alloc(int(size), 0, nullptr, nullptr)), bins_(size / 2 + 1) {}

RealFft::~RealFft() { kiss_fftr_free(state_); }

const std::vector<std::complex<float>>& RealFft::Transform(const float* samples) {
  static_assert(sizeof(kiss_fft_cpx) == sizeof(std::complex<float>));
  kiss_fftr(state_, samples, reinterpret_cast<kiss_fft_cpx*>(bins_.data()));
  return bins_;
}

}  // namespace audio
