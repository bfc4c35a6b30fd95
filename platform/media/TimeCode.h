#pragma once

#include "calc/TimeCode.h"
#include "platform/support/SupportDefs.h"

// The frame formats a time code counts in (calc::TimeCodeFormat says which is which).
enum timecode_type {
  B_TIMECODE_100 = int(calc::TimeCodeFormat::k100),
  B_TIMECODE_75 = int(calc::TimeCodeFormat::k75),
  B_TIMECODE_30 = int(calc::TimeCodeFormat::k30),
  B_TIMECODE_30_DROP_2 = int(calc::TimeCodeFormat::k30Drop2),
  B_TIMECODE_30_DROP_4 = int(calc::TimeCodeFormat::k30Drop4),
  B_TIMECODE_25 = int(calc::TimeCodeFormat::k25),
  B_TIMECODE_24 = int(calc::TimeCodeFormat::k24),
  B_TIMECODE_18 = int(calc::TimeCodeFormat::k18),
  B_TIMECODE_23_976 = int(calc::TimeCodeFormat::k23_976),
  B_TIMECODE_29_97 = int(calc::TimeCodeFormat::k29_97),
  B_TIMECODE_48 = int(calc::TimeCodeFormat::k48),
  B_TIMECODE_50 = int(calc::TimeCodeFormat::k50),
  B_TIMECODE_59_94 = int(calc::TimeCodeFormat::k59_94),
  B_TIMECODE_59_94_DROP_4 = int(calc::TimeCodeFormat::k59_94Drop4),
  B_TIMECODE_60 = int(calc::TimeCodeFormat::k60),
};

// A time code of the calculator's arithmetic (calc/TimeCode.h), in the platform's names.
class BTimeCode {
 public:
  BTimeCode(bigtime_t microseconds, timecode_type type);
  BTimeCode(int hours, int minutes, int seconds, int frames, timecode_type type);

  // The other time code is read in this one's format.
  BTimeCode operator+(const BTimeCode& other) const { return BTimeCode(code_ + other.code_); }
  BTimeCode operator-(const BTimeCode& other) const { return BTimeCode(code_ - other.code_); }

  int Hours() const { return code_.Hours(); }
  int Minutes() const { return code_.Minutes(); }
  int Seconds() const { return code_.Seconds(); }
  int Frames() const { return code_.Frames(); }
  // The real time since midnight at which this code's frame starts, to the nearest millisecond.
  int64 Milliseconds() const { return code_.Milliseconds(); }

 private:
  explicit BTimeCode(const calc::TimeCode& code) : code_(code) {}

  calc::TimeCode code_;
};
