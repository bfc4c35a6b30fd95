#pragma once

#include <atomic>

#include "platform/support/SupportDefs.h"

struct AVFormatContext;
struct AVIOContext;
struct AVStream;
struct entry_ref;

namespace platform {

// A container opened from one plain file, with its streams' parameters found. It reads that
// file and nothing else: playlists and references to other files or addresses get nothing.
// Reading is bounded: past a budget of bytes without audio the file reads as ended, and a
// cancelled read ends at once.
class Demuxer {
 public:
  // CANCEL, when given, is polled at every read and outlives the demuxer.
  explicit Demuxer(const std::atomic<bool>* cancel = nullptr) : reader_{-1, 0, cancel} {}
  ~Demuxer();
  Demuxer(const Demuxer&) = delete;
  Demuxer& operator=(const Demuxer&) = delete;

  // B_MEDIA_NO_HANDLER when no container can read the file. Given `fd`, the file open there is
  // read (through a duplicate, from its start, moving the position they share) and `ref` only names it.
  status_t Open(const entry_ref* ref, int fd = -1);
  // Only the container's headers, tags among them, without reading the streams' packets to find
  // their parameters.
  status_t OpenHeaders(const entry_ref* ref, int fd = -1);
  AVFormatContext* Context() const { return context_; }
  int FileDescriptor() const { return reader_.fd; }
  // Packets of audio were seen: as many bytes again may follow before the next ones.
  void AudioSeen();
  bool Cancelled() const;

  // What the library's reads go through.
  struct Reader {
    int fd;
    // Bytes that may still be read before the file reads as ended.
    int64 budget;
    const std::atomic<bool>* cancel;
  };

  // A stream of sound: not cover art, and with a rate and channels that some coding has.
  static bool IsAudio(const AVStream* stream);
  // The last audio stream, the track the program uses; nullptr when there is none.
  AVStream* LastAudioStream() const;

 private:
  status_t OpenAs(const char* path, const char* container);
  bool StartsWithAc3Frames();

  Reader reader_;
  bool headers_only_ = false;
  AVIOContext* io_ = nullptr;
  AVFormatContext* context_ = nullptr;
};

}  // namespace platform
