// The two input fields of Delay Calc, which are also those of Time Stretch Calc: lines 1 and 2.
#include <cmath>

#include "calc/Delay.h"
#include "calc/NumberText.h"
#include "calc/Stretch.h"
#include "fuzz/FuzzSupport.h"
#include "tests/NumberShape.h"

namespace {

// The shown result is the exact one, to two decimals and a float's precision; "---" where that
// is not a finite float.
void CheckResult(const std::string& shown, double exact) {
  FUZZ_CHECK(IsNumberOrNoValue(shown));
  if (shown == calc::kNoValueText) {
    FUZZ_CHECK(!(std::fabs(exact) < 3e38));
    return;
  }
  FUZZ_CHECK(fuzz::Near(fuzz::ShownValue(shown), exact, 0.005, 1e-6));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto [first, second] = fuzz::Lines<2>(data, size);
  const double tempo = calc::ReadReal(first.c_str());
  const double other = calc::ReadReal(second.c_str());
  CheckResult(calc::DelayForTempo(first.c_str(), second.c_str()), 240000 / tempo / other);
  CheckResult(calc::StretchForTempos(first.c_str(), second.c_str()), tempo / other * 100);
  return 0;
}
