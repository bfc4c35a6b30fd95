#include "calc/TimeCode.h"

#include <algorithm>

namespace calc {
namespace {

using std::int64_t;

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr int64_t kMicrosecondsPerSecond = 1000000;

// How a format numbers its frames: `rate` numbers a second, of which the first `dropped` of
// every minute but every tenth do not exist; and how fast they run: `real_frames` every `real_seconds`.
struct Counting {
  int64_t rate;
  int64_t dropped;
  int64_t real_frames;
  int64_t real_seconds;

  int64_t PerMinute() const { return 60 * rate; }
  int64_t PerTenMinutes() const { return 10 * PerMinute() - 9 * dropped; }
  int64_t PerDay() const { return 24 * 6 * PerTenMinutes(); }
  // How many frame numbers the start of this second skips.
  int64_t SkippedAt(int64_t minutes, int64_t seconds) const { return seconds == 0 && minutes % 10 != 0 ? dropped : 0; }
  // The frame of an existing number; every minute since midnight but every tenth lost `dropped`.
  int64_t FrameOf(int64_t minutes, int64_t seconds, int64_t number) const {
    return (minutes * 60 + seconds) * rate + number - dropped * (minutes - minutes / 10);
  }
};

Counting CountingOf(TimeCodeFormat format) {
  switch (format) {
    case TimeCodeFormat::k100:
      return {100, 0, 100, 1};
    case TimeCodeFormat::k75:
      return {75, 0, 75, 1};
    case TimeCodeFormat::k30Drop2:
      return {30, 2, 30000, 1001};
    case TimeCodeFormat::k30Drop4:
      return {30, 4, 17964, 600};  // ten minutes of its numbers in ten minutes
    case TimeCodeFormat::k25:
      return {25, 0, 25, 1};
    case TimeCodeFormat::k24:
      return {24, 0, 24, 1};
    case TimeCodeFormat::k18:
      return {18, 0, 18, 1};
    case TimeCodeFormat::k23_976:
      return {24, 0, 24000, 1001};
    case TimeCodeFormat::k29_97:
      return {30, 0, 30000, 1001};
    case TimeCodeFormat::k48:
      return {48, 0, 48, 1};
    case TimeCodeFormat::k50:
      return {50, 0, 50, 1};
    case TimeCodeFormat::k59_94:
      return {60, 0, 60000, 1001};
    case TimeCodeFormat::k59_94Drop4:
      return {60, 4, 60000, 1001};
    case TimeCodeFormat::k60:
      return {60, 0, 60, 1};
    case TimeCodeFormat::k30:
      break;
  }
  return {30, 0, 30, 1};
}

// The remainder that is never negative, so that times before midnight wrap into the day before.
int64_t Wrap(int64_t value, int64_t period) {
  int64_t rest = value % period;
  return rest < 0 ? rest + period : rest;
}

}  // namespace

TimeCode::TimeCode(int64_t microseconds, TimeCodeFormat format) : format_(format) {
  const Counting counting = CountingOf(format);
  // In 128 bits no time overflows; the quotient is rounded down, also before midnight.
  const __int128 scaled = __int128(microseconds) * counting.real_frames;
  const __int128 divisor = __int128(counting.real_seconds) * kMicrosecondsPerSecond;
  __int128 frame = scaled / divisor;
  if (scaled % divisor < 0) --frame;
  frame_ = Wrap(int64_t(frame % counting.PerDay()), counting.PerDay());
}

TimeCode::TimeCode(int hours, int minutes, int seconds, int frames, TimeCodeFormat format) : format_(format) {
  const Counting counting = CountingOf(format);
  const int64_t second = Wrap((int64_t(hours) * 60 + minutes) * 60 + seconds, kSecondsPerDay);
  const int64_t minute = second / 60;
  const int64_t skipped = counting.SkippedAt(minute, second % 60);
  const int64_t first_frame = counting.FrameOf(minute, second % 60, skipped);
  const int64_t offset = frames < 0 ? frames : std::max<int64_t>(frames - skipped, 0);
  frame_ = Wrap(first_frame + offset, counting.PerDay());
}

TimeCode TimeCode::WithFrame(int64_t frame) const {
  TimeCode result(0, format_);
  result.frame_ = Wrap(frame, CountingOf(format_).PerDay());
  return result;
}

int64_t TimeCode::InOwnFormat(const TimeCode& other) const {
  if (other.format_ == format_) return other.frame_;
  Fields fields = other.Split();
  return TimeCode(fields.hours, fields.minutes, fields.seconds, fields.frames, format_).frame_;
}

TimeCode TimeCode::operator+(const TimeCode& other) const { return WithFrame(frame_ + InOwnFormat(other)); }

TimeCode TimeCode::operator-(const TimeCode& other) const { return WithFrame(frame_ - InOwnFormat(other)); }

TimeCode::Fields TimeCode::Split() const {
  const Counting counting = CountingOf(format_);
  const int64_t tens = frame_ / counting.PerTenMinutes();
  int64_t rest = frame_ % counting.PerTenMinutes();
  int64_t minute_in_ten = 0;
  // The first minute of ten keeps all its numbers; each later one starts at number `dropped`.
  if (rest >= counting.PerMinute()) {
    rest -= counting.PerMinute();
    const int64_t per_dropping_minute = counting.PerMinute() - counting.dropped;
    minute_in_ten = 1 + rest / per_dropping_minute;
    rest = rest % per_dropping_minute + counting.dropped;
  }
  const int64_t minutes = tens * 10 + minute_in_ten;
  return {int(minutes / 60), int(minutes % 60), int(rest / counting.rate), int(rest % counting.rate)};
}

int TimeCode::Hours() const { return Split().hours; }
int TimeCode::Minutes() const { return Split().minutes; }
int TimeCode::Seconds() const { return Split().seconds; }
int TimeCode::Frames() const { return Split().frames; }

int64_t TimeCode::Milliseconds() const {
  const Counting counting = CountingOf(format_);
  // A day of frames times 1001 times 1000 stays far below 2^63.
  return (2 * frame_ * counting.real_seconds * 1000 + counting.real_frames) / (2 * counting.real_frames);
}

}  // namespace calc
