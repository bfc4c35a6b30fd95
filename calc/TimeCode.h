#pragma once

#include <cstdint>

namespace calc {

// The frame formats a time code counts in, numbered as the platform's timecode_type.
enum class TimeCodeFormat {
  k100 = 1,
  k75 = 2,       // CD audio
  k30 = 3,       // non-drop
  k30Drop2 = 4,  // NTSC drop-frame
  k30Drop4 = 5,  // Brazil
  k25 = 6,       // PAL
  k24 = 7,       // film
  k18 = 8,       // Super 8
  k23_976 = 9,   // film on NTSC video, 24000/1001
  k29_97 = 10,   // NTSC non-drop, 30000/1001
  k48 = 11,
  k50 = 12,
  k59_94 = 13,       // non-drop, 60000/1001
  k59_94Drop4 = 14,  // SMPTE 12M drop-frame at 60000/1001
  k60 = 15,
};

// A position within one day of time code, as hours, minutes, seconds and frames of a format.
// Arithmetic carries between the fields and wraps at 24 hours, as time-code equipment does.
//
// The drop-frame formats count 30 (or 60) frame numbers a second but skip the first two (Drop2)
// or four (Drop4, 59.94 drop) numbers of every minute except every tenth: 00:00:59;29 is followed
// by 00:01:00;02, and 00:09:59;29 by 00:10:00;00.
//
// Fields outside their ranges are normalised: hours, minutes and seconds carry like a clock's
// (75 seconds are 1 minute 15 seconds, -1 minute is the last minute of the hour before), and
// frames count frame by frame from the first frame of their second (40 frames run 10 frames into
// the next second, -1 frame is the frame before). A skipped frame number stands for the next
// existing frame. Every value of every field is valid; none overflows.
class TimeCode {
 public:
  // The time code at that time after midnight, in frames of the format's real rate: the NTSC
  // formats (Drop2 among them) run at 1000/1001 of their nominal rate, Drop4 at the rate that
  // keeps a day of its time code a day long (29.94).
  TimeCode(std::int64_t microseconds, TimeCodeFormat format);
  TimeCode(int hours, int minutes, int seconds, int frames, TimeCodeFormat format);

  // The other time code is read in this one's format.
  TimeCode operator+(const TimeCode& other) const;
  TimeCode operator-(const TimeCode& other) const;

  int Hours() const;
  int Minutes() const;
  int Seconds() const;
  int Frames() const;
  // The real time since midnight at which this code's frame starts, at the rate above, to the
  // nearest millisecond: 01:00:00:00 at 29.97 non-drop is 3603600.
  std::int64_t Milliseconds() const;

 private:
  struct Fields {
    int hours;
    int minutes;
    int seconds;
    int frames;
  };

  TimeCode WithFrame(std::int64_t frame) const;
  std::int64_t InOwnFormat(const TimeCode& other) const;
  Fields Split() const;

  TimeCodeFormat format_;
  std::int64_t frame_;  // frames since midnight: 0 to the last frame of the day
};

}  // namespace calc
