#pragma once

#include "platform/support/SupportDefs.h"

// The frame formats a time code counts in.
enum timecode_type {
  B_TIMECODE_100 = 1,
  B_TIMECODE_75 = 2,         // CD audio
  B_TIMECODE_30 = 3,         // non-drop
  B_TIMECODE_30_DROP_2 = 4,  // NTSC drop-frame
  B_TIMECODE_30_DROP_4 = 5,  // Brazil
  B_TIMECODE_25 = 6,         // PAL
  B_TIMECODE_24 = 7,         // film
  B_TIMECODE_18 = 8,         // Super 8
  B_TIMECODE_23_976 = 9,     // film on NTSC video, 24000/1001
  B_TIMECODE_29_97 = 10,     // NTSC non-drop, 30000/1001
  B_TIMECODE_48 = 11,
  B_TIMECODE_50 = 12,
  B_TIMECODE_59_94 = 13,         // non-drop, 60000/1001
  B_TIMECODE_59_94_DROP_4 = 14,  // SMPTE 12M drop-frame at 60000/1001
  B_TIMECODE_60 = 15,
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
class BTimeCode {
 public:
  // The time code at that time after midnight, in frames of the format's real rate: the NTSC
  // formats (Drop2 among them) run at 1000/1001 of their nominal rate, Drop4 at the rate that
  // keeps a day of its time code a day long (29.94).
  BTimeCode(bigtime_t microseconds, timecode_type type);
  BTimeCode(int hours, int minutes, int seconds, int frames, timecode_type type);

  // The other time code is read in this one's format.
  BTimeCode operator+(const BTimeCode& other) const;
  BTimeCode operator-(const BTimeCode& other) const;

  int Hours() const;
  int Minutes() const;
  int Seconds() const;
  int Frames() const;
  // The real time since midnight at which this code's frame starts, at the rate above, to the
  // nearest millisecond: 01:00:00:00 at 29.97 non-drop is 3603600.
  int64 Milliseconds() const;

 private:
  struct Fields {
    int hours;
    int minutes;
    int seconds;
    int frames;
  };

  BTimeCode WithFrame(int64 frame) const;
  int64 InOwnFormat(const BTimeCode& other) const;
  Fields Split() const;

  timecode_type type_;
  int64 frame_;  // frames since midnight: 0 to the last frame of the day
};
