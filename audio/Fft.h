#pragma once

#include <complex>
#include <cstddef>
#include <vector>

struct kiss_fftr_state;

namespace audio {

// The spectrum of blocks of real samples of one even size, through KissFFT.
class RealFft {
 public:
  explicit RealFft(size_t size);
  ~RealFft();
  RealFft(const RealFft&) = delete;
  RealFft& operator=(const RealFft&) = delete;

  // `samples` holds size() values; the result size() / 2 + 1 bins, from 0 Hz to half the rate.
  const std::vector<std::complex<float>>& Transform(const float* samples);
  size_t size() const { return size_; }

 private:
  size_t size_;
  kiss_fftr_state* state_;
  std::vector<std::complex<float>> bins_;
};

}  // namespace audio
