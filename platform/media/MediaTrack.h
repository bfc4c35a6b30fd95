#pragma once

#include "platform/media/AudioProbe.h"
#include "platform/media/MediaDefs.h"
#include "platform/support/SupportDefs.h"

// One audio track of a media file, as BMediaFile::TrackAt gives it.
class BMediaTrack {
 public:
  // B_OK when the track's rate, channels, coding and length are known.
  status_t InitCheck() const { return facts_.status; }
  status_t EncodedFormat(media_format* format) const;
  // The exact number of frames that decoding gives, 64-bit.
  int64 CountFrames() const { return facts_.frames; }
  // Microseconds.
  bigtime_t Duration() const { return facts_.duration; }

 private:
  friend class BMediaFile;
  explicit BMediaTrack(const platform::TrackFacts& facts) : facts_(facts) {}

  platform::TrackFacts facts_;
};
