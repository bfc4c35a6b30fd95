/*
 * Hands out a media file's last track if it is usable, else reports a reason.
 */
#include "audio/TempoTrack.h"

namespace audio {

BMediaTrack* TempoTrack(BMediaFile& file, status_t* status) {
  BMediaTrack* track = file.TrackAt(file.CountTracks() - 1);
  if (track != nullptr && track->InitCheck() == B_OK) {
    *status = B_OK;
    return track;
  }
  *status = file.InitCheck() != B_OK ? file.InitCheck() : B_MEDIA_NO_HANDLER;
  // The caller gets only nullptr and could not release it.
  if (track != nullptr) file.ReleaseTrack(track);
  return nullptr;
}

}  // namespace audio
