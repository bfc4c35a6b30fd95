// Time Code Calc as its computation reads the fields: hours, minutes, seconds and frames of the
// first operand and of the second, then the format (calc::TimeCodeFormat 1 to 15), then a count of
// microseconds since midnight: lines 1 to 10.
#include <cstdint>
#include <cstdlib>

#include "calc/NumberText.h"
#include "calc/TimeCode.h"
#include "fuzz/FuzzSupport.h"

namespace {

struct Format {
  int rate;
  int dropped;  // frame numbers missing at the start of each minute but every tenth
};

// By calc::TimeCodeFormat, 1 to 15.
constexpr Format kFormats[] = {{},      {100, 0}, {75, 0}, {30, 0}, {30, 2}, {30, 4}, {25, 0}, {24, 0},
                               {18, 0}, {24, 0},  {30, 0}, {48, 0}, {50, 0}, {60, 0}, {60, 4}, {60, 0}};
constexpr int kFormatCount = 15;

Format FormatOf(calc::TimeCodeFormat type) { return kFormats[int(type)]; }

bool SameFields(const calc::TimeCode& a, const calc::TimeCode& b) {
  return a.Hours() == b.Hours() && a.Minutes() == b.Minutes() && a.Seconds() == b.Seconds() && a.Frames() == b.Frames();
}

// A time of the day, with a frame number the format has.
void CheckNormal(const calc::TimeCode& code, calc::TimeCodeFormat type) {
  const Format format = FormatOf(type);
  FUZZ_CHECK(code.Hours() >= 0 && code.Hours() < 24);
  FUZZ_CHECK(code.Minutes() >= 0 && code.Minutes() < 60);
  FUZZ_CHECK(code.Seconds() >= 0 && code.Seconds() < 60);
  FUZZ_CHECK(code.Frames() >= 0 && code.Frames() < format.rate);
  if (code.Seconds() == 0 && code.Minutes() % 10 != 0) FUZZ_CHECK(code.Frames() >= format.dropped);
  // Normal fields stand for themselves.
  FUZZ_CHECK(SameFields(calc::TimeCode(code.Hours(), code.Minutes(), code.Seconds(), code.Frames(), type), code));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto lines = fuzz::Lines<10>(data, size);
  int fields[8];
  for (size_t i = 0; i < 8; ++i) fields[i] = calc::ReadTruncated(lines[i].c_str());
  const auto type = calc::TimeCodeFormat(std::abs(calc::ReadInteger(lines[8].c_str()) % kFormatCount) + 1);
  const std::int64_t microseconds = std::strtoll(lines[9].c_str(), nullptr, 10);

  const calc::TimeCode first(fields[0], fields[1], fields[2], fields[3], type);
  const calc::TimeCode second(fields[4], fields[5], fields[6], fields[7], type);
  const calc::TimeCode zero(0, 0, 0, 0, type);
  const calc::TimeCode one_frame(0, 0, 0, 1, type);
  CheckNormal(first, type);
  CheckNormal(second, type);
  CheckNormal(calc::TimeCode(microseconds, type), type);

  const calc::TimeCode sum = first + second;
  const calc::TimeCode difference = first - second;
  CheckNormal(sum, type);
  CheckNormal(difference, type);
  FUZZ_CHECK(SameFields(sum - second, first));
  FUZZ_CHECK(SameFields(difference + second, first));
  FUZZ_CHECK(SameFields(first + second, second + first));
  FUZZ_CHECK(SameFields(first - first, zero));
  FUZZ_CHECK(SameFields(first + zero, first));
  // One frame on and back again, across every carry and the wrap at midnight.
  const calc::TimeCode next = first + one_frame;
  CheckNormal(next, type);
  FUZZ_CHECK(SameFields(next - one_frame, first));
  if (first.Frames() + 1 < FormatOf(type).rate)
    FUZZ_CHECK(next.Hours() == first.Hours() && next.Minutes() == first.Minutes() &&
               next.Seconds() == first.Seconds() && next.Frames() == first.Frames() + 1);

  // The real time runs with the frames, from midnight on, and lasts at most a day and 87 s.
  FUZZ_CHECK(first.Milliseconds() >= 0 && first.Milliseconds() < 86'487'000);
  if (!SameFields(next, zero)) FUZZ_CHECK(next.Milliseconds() >= first.Milliseconds());

  // A time code of another format is read by its fields.
  const auto other_type = calc::TimeCodeFormat(int(type) % kFormatCount + 1);
  const calc::TimeCode other(fields[4], fields[5], fields[6], fields[7], other_type);
  CheckNormal(first + other, type);
  return 0;
}
