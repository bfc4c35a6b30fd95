#include "calc/NoteFrequency.h"

#include <cmath>

namespace calc {
namespace {
// Note 9, five octaves below the A at 440 Hz.
constexpr double kFrequencyOfNote9 = 13.75;
}  // namespace

float NoteFrequency(std::int32_t note) { return float(kFrequencyOfNote9 * std::pow(2.0, (double(note) - 9.0) / 12.0)); }

float OvertoneFrequency(float fundamental, std::int32_t index) {
  return float(double(fundamental) * (double(index) + 1.0));
}

}  // namespace calc
