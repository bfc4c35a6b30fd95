/*
 * Compares two files' audio packet by packet on the encoded bytes, so nothing is decoded. Each
 * file gets a reader of its own, which opens it, picks its last audio stream and passes over the
 * packets of other streams. Codec, rate and channel count are checked first; the packet loop then
 * runs until the first difference or until a reader has no more to give.
 */
#include "platform/media/SameAudio.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <cstring>
#include <memory>

#include "platform/media/Demuxer.h"

namespace platform {
namespace {

struct PacketFree {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

// One file's audio packets, read one after another.
class PacketReader {
 public:
  status_t Open(const entry_ref* ref, int fd) {
    status_t status = demuxer_.Open(ref, fd);
    if (status != B_OK) return status;
    stream_ = demuxer_.LastAudioStream();
    packet_.reset(av_packet_alloc());
    if (packet_ == nullptr) return B_NO_MEMORY;
    return stream_ != nullptr ? B_OK : B_MEDIA_NO_HANDLER;
  }

  const AVCodecParameters* Codec() const { return stream_->codecpar; }

  // The next packet of the track, or nullptr at its end.
  const AVPacket* Next() {
    // Releases the packet handed out before, so a returned pointer holds only until the next call
    // on the same reader.
    av_packet_unref(packet_.get());
    while (av_read_frame(demuxer_.Context(), packet_.get()) >= 0) {
      if (packet_->stream_index == stream_->index) {
        demuxer_.AudioSeen();
        return packet_.get();
      }
      av_packet_unref(packet_.get());
    }
    return nullptr;
  }

 private:
  Demuxer demuxer_;
  AVStream* stream_ = nullptr;
  std::unique_ptr<AVPacket, PacketFree> packet_;
};

bool SameParameters(const AVCodecParameters* a, const AVCodecParameters* b) {
  return a->codec_id == b->codec_id && a->sample_rate == b->sample_rate &&
         a->ch_layout.nb_channels == b->ch_layout.nb_channels;
}

}  // namespace

status_t CompareAudioData(const entry_ref* original, const entry_ref* copy) {
  return CompareAudioDataOf(-1, original, copy);
}

status_t CompareAudioDataOf(int original_fd, const entry_ref* original, const entry_ref* copy) {
  PacketReader before, after;
  status_t status = before.Open(original, original_fd);
  if (status != B_OK) return status;
  if ((status = after.Open(copy, -1)) != B_OK) return status;
  if (!SameParameters(before.Codec(), after.Codec())) return B_MISMATCHED_VALUES;
  for (;;) {
    const AVPacket* a = before.Next();
    const AVPacket* b = after.Next();
    // Both null in the same round means neither has a packet left over; with 100 packets against
    // 101, round 101 finds null on one side only.
    if (a == nullptr || b == nullptr) return a == b ? B_OK : B_MISMATCHED_VALUES;
    // Sizes are compared first, so memcmp never reads past the shorter packet.
    if (a->size != b->size || std::memcmp(a->data, b->data, size_t(a->size)) != 0) return B_MISMATCHED_VALUES;
  }
}

}  // namespace platform
