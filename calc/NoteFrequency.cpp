/*
 * Converts between MIDI notes and frequencies around a chosen A4, and words the cents left over.
 */
#include "calc/NoteFrequency.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calc {
namespace {
// Note 9 lies five octaves below A4.
constexpr double kOctavesFromNote9ToA4 = 32.0;
constexpr int kA4Note = 69;
constexpr int kHighestNote = 127;
}  // namespace

float NoteFrequency(std::int32_t note, float a4) {
  // The negated comparison also catches NaN, which a plain a4 <= 0 would let through.
  if (!(a4 > 0) || !std::isfinite(a4)) return std::numeric_limits<float>::quiet_NaN();
  // At 440 Hz this is 13.75 × 2^((note − 9) / 12), exactly as without a reference.
  return float(double(a4) / kOctavesFromNote9ToA4 * std::pow(2.0, (double(note) - 9.0) / 12.0));
}

float OvertoneFrequency(float fundamental, std::int32_t index) {
  return float(double(fundamental) * (double(index) + 1.0));
}

NearestNote NoteNearest(double frequency, float a4) {
  const double semitones = 12.0 * std::log2(frequency / double(a4));
  // Limits the distance from A4 to -69 to 58 semitones. At 440 Hz, 28160 Hz lies 72 above, so it
  // gives note 127 and 1400 cents.
  const double nearest = std::clamp(std::round(semitones), double(-kA4Note), double(kHighestNote - kA4Note));
  return {std::int32_t(nearest) + kA4Note, 100.0 * (semitones - nearest)};
}

std::string CentsText(double cents) {
  const long long whole = std::llround(cents);
  // Tested after rounding, so -0.4 gives "0 cents" without a sign.
  if (whole == 0) return "0 cents";
  return (whole > 0 ? "+" : "") + std::to_string(whole) + " cents";
}

}  // namespace calc
