#include "calc/FileTempo.h"

#include "calc/NoteLength.h"
#include "calc/NumberText.h"

namespace calc {

float TempoOfFile(std::int64_t microseconds, float bars) {
  float milliseconds = float(double(microseconds) * 0.001);
  float one_bar_tempo = float(kWholeNoteMsAtOneBpm / double(milliseconds));
  return one_bar_tempo * bars;
}

std::string SecondsText(std::int64_t microseconds) { return RealText(float(double(microseconds) * 0.000001)); }

std::string BitRateText(float bits_per_second) {
  float kilobits = float(double(bits_per_second) * 0.001);
  return kilobits == 128.0f ? "128kbps" : RealText(kilobits);
}

}  // namespace calc
