#include "platform/media/TimeCode.h"

#include <algorithm>

namespace {

constexpr int64 kSecondsPerDay = 24 * 60 * 60;
constexpr int64 kMicrosecondsPerSecond = 1000000;

// How a format numbers its frames: `rate` numbers a second, of which the first `dropped` of
// every minute but every tenth do not exist; and how fast they run: `real_frames` every `real_seconds`.
struct Counting {
  int64 rate;
  int64 dropped;
  int64 real_frames;
  int64 real_seconds;

  int64 PerMinute() const { return 60 * rate; }
  int64 PerTenMinutes() const { return 10 * PerMinute() - 9 * dropped; }
  int64 PerDay() const { return 24 * 6 * PerTenMinutes(); }
  // How many frame numbers the start of this second skips.
  int64 SkippedAt(int64 minutes, int64 seconds) const { return seconds == 0 && minutes % 10 != 0 ? dropped : 0; }
  // The frame of an existing number; every minute since midnight but every tenth lost `dropped`.
  int64 FrameOf(int64 minutes, int64 seconds, int64 number) const {
    return (minutes * 60 + seconds) * rate + number - dropped * (minutes - minutes / 10);
  }
};

Counting CountingOf(timecode_type type) {
  switch (type) {
    case B_TIMECODE_100:
      return {100, 0, 100, 1};
    case B_TIMECODE_75:
      return {75, 0, 75, 1};
    case B_TIMECODE_30_DROP_2:
      return {30, 2, 30000, 1001};
    case B_TIMECODE_30_DROP_4:
      return {30, 4, 17964, 600};  // ten minutes of its numbers in ten minutes
    case B_TIMECODE_25:
      return {25, 0, 25, 1};
    case B_TIMECODE_24:
      return {24, 0, 24, 1};
    case B_TIMECODE_18:
      return {18, 0, 18, 1};
    case B_TIMECODE_23_976:
      return {24, 0, 24000, 1001};
    case B_TIMECODE_29_97:
      return {30, 0, 30000, 1001};
    case B_TIMECODE_48:
      return {48, 0, 48, 1};
    case B_TIMECODE_50:
      return {50, 0, 50, 1};
    case B_TIMECODE_59_94:
      return {60, 0, 60000, 1001};
    case B_TIMECODE_59_94_DROP_4:
      return {60, 4, 60000, 1001};
    case B_TIMECODE_60:
      return {60, 0, 60, 1};
    case B_TIMECODE_30:
      break;
  }
  return {30, 0, 30, 1};
}

// The remainder that is never negative, so that times before midnight wrap into the day before.
int64 Wrap(int64 value, int64 period) {
  int64 rest = value % period;
  return rest < 0 ? rest + period : rest;
}

}  // namespace

BTimeCode::BTimeCode(bigtime_t microseconds, timecode_type type) : type_(type) {
  const Counting counting = CountingOf(type);
  // In 128 bits no time overflows; the quotient is rounded down, also before midnight.
  const __int128 scaled = __int128(microseconds) * counting.real_frames;
  const __int128 divisor = __int128(counting.real_seconds) * kMicrosecondsPerSecond;
  __int128 frame = scaled / divisor;
  if (scaled % divisor < 0) --frame;
  frame_ = Wrap(int64(frame % counting.PerDay()), counting.PerDay());
}

BTimeCode::BTimeCode(int hours, int minutes, int seconds, int frames, timecode_type type) : type_(type) {
  const Counting counting = CountingOf(type);
  const int64 second = Wrap((int64(hours) * 60 + minutes) * 60 + seconds, kSecondsPerDay);
  const int64 minute = second / 60;
  const int64 skipped = counting.SkippedAt(minute, second % 60);
  const int64 first_frame = counting.FrameOf(minute, second % 60, skipped);
  const int64 offset = frames < 0 ? frames : std::max<int64>(frames - skipped, 0);
  frame_ = Wrap(first_frame + offset, counting.PerDay());
}

BTimeCode BTimeCode::WithFrame(int64 frame) const {
  BTimeCode result(0, type_);
  result.frame_ = Wrap(frame, CountingOf(type_).PerDay());
  return result;
}

int64 BTimeCode::InOwnFormat(const BTimeCode& other) const {
  if (other.type_ == type_) return other.frame_;
  Fields fields = other.Split();
  return BTimeCode(fields.hours, fields.minutes, fields.seconds, fields.frames, type_).frame_;
}

BTimeCode BTimeCode::operator+(const BTimeCode& other) const { return WithFrame(frame_ + InOwnFormat(other)); }

BTimeCode BTimeCode::operator-(const BTimeCode& other) const { return WithFrame(frame_ - InOwnFormat(other)); }

BTimeCode::Fields BTimeCode::Split() const {
  const Counting counting = CountingOf(type_);
  const int64 tens = frame_ / counting.PerTenMinutes();
  int64 rest = frame_ % counting.PerTenMinutes();
  int64 minute_in_ten = 0;
  // The first minute of ten keeps all its numbers; each later one starts at number `dropped`.
  if (rest >= counting.PerMinute()) {
    rest -= counting.PerMinute();
    const int64 per_dropping_minute = counting.PerMinute() - counting.dropped;
    minute_in_ten = 1 + rest / per_dropping_minute;
    rest = rest % per_dropping_minute + counting.dropped;
  }
  const int64 minutes = tens * 10 + minute_in_ten;
  return {int(minutes / 60), int(minutes % 60), int(rest / counting.rate), int(rest % counting.rate)};
}

int BTimeCode::Hours() const { return Split().hours; }
int BTimeCode::Minutes() const { return Split().minutes; }
int BTimeCode::Seconds() const { return Split().seconds; }
int BTimeCode::Frames() const { return Split().frames; }

int64 BTimeCode::Milliseconds() const {
  const Counting counting = CountingOf(type_);
  // A day of frames times 1001 times 1000 stays far below 2^63.
  return (2 * frame_ * counting.real_seconds * 1000 + counting.real_frames) / (2 * counting.real_frames);
}
