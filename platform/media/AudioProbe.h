#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "platform/media/MediaDefs.h"
#include "platform/support/SupportDefs.h"

struct entry_ref;

namespace platform {

struct TrackFacts {
  // B_OK when the rate, the channel count, the coding and the length are all known.
  status_t status = B_NO_INIT;
  media_format format;
  int64 frames = 0;
  // Microseconds, from the exact frame count.
  bigtime_t duration = 0;
};

struct FileFacts {
  status_t status = B_NO_INIT;
  std::string pretty_name;
  // The audio streams in file order; pictures and other streams are left out.
  std::vector<TrackFacts> tracks;
};

// Where the lengths of a file's tracks come from besides the container: the file's own headers
// where they agree with it (the program's way, HeaderLengths.h), or a count of every packet,
// which tests compare with it.
enum class LengthSource { kHeadersWhereTheyAgree, kEveryPacket };

// Reads an audio file's facts without decoding it. Lengths are exact: taken from the container
// where it states them, otherwise from the source given. Setting CANCEL (when given) from
// another thread ends the probe at its next read, with B_CANCELED.
FileFacts ProbeAudioFile(const entry_ref* ref, const std::atomic<bool>* cancel = nullptr,
                         LengthSource lengths = LengthSource::kHeadersWhereTheyAgree);

}  // namespace platform
