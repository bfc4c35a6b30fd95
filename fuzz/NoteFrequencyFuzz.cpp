// A note number and the overtone index of the index field, read as the window reads that
// field: lines 1 and 2.
#include <cmath>

#include "calc/NoteFrequency.h"
#include "calc/NumberText.h"
#include "fuzz/FuzzSupport.h"
#include "tests/NumberShape.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto [note_text, index_text] = fuzz::Lines<2>(data, size);
  const std::int32_t note = calc::ReadInteger(note_text.c_str());
  const std::int32_t index = calc::ReadInteger(index_text.c_str());

  const float fundamental = calc::NoteFrequency(note);
  FUZZ_CHECK(fundamental >= 0);  // not NaN either
  FUZZ_CHECK(IsNumberOrNoValue(calc::RealText(fundamental)));
  // Equal temperament: twelve semitones double the frequency, up to a float's rounding.
  if (note > -1000 && note < 1000) {
    FUZZ_CHECK(std::isfinite(fundamental) && fundamental > 0);
    FUZZ_CHECK(fuzz::Near(calc::NoteFrequency(note + 12), 2.0 * fundamental, 0, 2e-7));
    FUZZ_CHECK(calc::NoteFrequency(note + 1) > fundamental);
  }
  if (note >= 0 && note < 128) FUZZ_CHECK(IsNumberText(calc::RealText(fundamental)));

  const float overtone = calc::OvertoneFrequency(fundamental, index);
  const std::string shown = calc::RealText(overtone);
  FUZZ_CHECK(IsNumberOrNoValue(shown));
  const double exact = double(fundamental) * (double(index) + 1);
  if (std::fabs(exact) < 3e38) FUZZ_CHECK(fuzz::Near(fuzz::ShownValue(shown), exact, 0.005, 1e-6));
  return 0;
}
