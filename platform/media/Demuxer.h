#pragma once

#include "platform/support/SupportDefs.h"

struct AVFormatContext;
struct AVIOContext;
struct AVStream;
struct entry_ref;

namespace platform {

// A container opened from one plain file, with its streams' parameters found. It reads that
// file and nothing else: playlists and references to other files or addresses get nothing.
class Demuxer {
 public:
  Demuxer() = default;
  ~Demuxer();
  Demuxer(const Demuxer&) = delete;
  Demuxer& operator=(const Demuxer&) = delete;

  // B_MEDIA_NO_HANDLER when no container can read the file.
  status_t Open(const entry_ref* ref);
  AVFormatContext* Context() const { return context_; }

  // A stream of sound: not cover art, and with a rate and channels.
  static bool IsAudio(const AVStream* stream);
  // The last audio stream, the track the program uses; nullptr when there is none.
  AVStream* LastAudioStream() const;

 private:
  int fd_ = -1;
  AVIOContext* io_ = nullptr;
  AVFormatContext* context_ = nullptr;
};

}  // namespace platform
