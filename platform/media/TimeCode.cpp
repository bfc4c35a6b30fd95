#include "platform/media/TimeCode.h"

namespace {

// Each timecode_type is the number of its calc::TimeCodeFormat.
calc::TimeCodeFormat FormatOf(timecode_type type) { return calc::TimeCodeFormat(type); }

}  // namespace

BTimeCode::BTimeCode(bigtime_t microseconds, timecode_type type) : code_(microseconds, FormatOf(type)) {}

BTimeCode::BTimeCode(int hours, int minutes, int seconds, int frames, timecode_type type)
    : code_(hours, minutes, seconds, frames, FormatOf(type)) {}
