#pragma once

#include <memory>
#include <vector>

#include "platform/media/AudioProbe.h"
#include "platform/media/MediaDefs.h"
#include "platform/media/MediaTrack.h"
#include "platform/support/SupportDefs.h"

struct entry_ref;

// An audio file, read on construction; the file is closed again before the constructor
// returns. Its tracks are its audio streams only: cover art and other pictures, video and
// subtitles are none of them. Anything that is not a readable audio file (garbage, an empty
// file, a folder, a named pipe) gives a failing InitCheck and no tracks.
class BMediaFile {
 public:
  explicit BMediaFile(const entry_ref* ref);
  // A file read before, by a probe of its own.
  explicit BMediaFile(platform::FileFacts facts);
  ~BMediaFile();
  BMediaFile(const BMediaFile&) = delete;
  BMediaFile& operator=(const BMediaFile&) = delete;

  status_t InitCheck() const { return facts_.status; }
  int32 CountTracks() const { return int32(facts_.tracks.size()); }
  status_t GetFileFormatInfo(media_file_format* info) const;
  // The track at INDEX, owned by the file until ReleaseTrack; nullptr for an index out of range.
  BMediaTrack* TrackAt(int32 index);
  status_t ReleaseTrack(BMediaTrack* track);

 private:
  platform::FileFacts facts_;
  std::vector<std::unique_ptr<BMediaTrack>> tracks_;
};
