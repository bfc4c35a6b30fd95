/*
 * Makes the platform calls of one import in turn and returns just the frame count; the other
 * answers are dropped.
 */
#include "bench/ImportSteps.h"

#include "platform/media/MediaFile.h"
#include "platform/storage/Entry.h"
#include "platform/storage/File.h"

int64 ImportFacts(const char* path) {
  entry_ref ref;
  if (get_ref_for_path(path, &ref) != B_OK) return -1;
  BMediaFile file(&ref);
  media_file_format info;
  file.GetFileFormatInfo(&info);
  BMediaTrack* track = file.TrackAt(file.CountTracks() - 1);
  if (track == nullptr || track->InitCheck() != B_OK) return -1;
  media_format format;
  track->EncodedFormat(&format);
  // Read while the track is still held, because ReleaseTrack ends its use.
  const int64 frames = track->CountFrames();
  track->Duration();
  file.ReleaseTrack(track);
  off_t size = 0;
  BFile(&ref, B_READ_ONLY).GetSize(&size);
  return frames;
}
