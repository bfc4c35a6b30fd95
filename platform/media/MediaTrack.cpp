/*
 * Copies a track's format out, or returns the track's failing status.
 */
#include "platform/media/MediaTrack.h"

status_t BMediaTrack::EncodedFormat(media_format* format) const {
  if (format == nullptr) return B_BAD_VALUE;
  if (facts_.status != B_OK) return facts_.status;
  *format = facts_.format;
  return B_OK;
}
