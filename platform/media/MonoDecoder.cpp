/*
 * Decodes one audio stream with FFmpeg and resamples it to mono floats. Packets go from the
 * demuxer to the decoder, the decoder's frames to the converter, and the converter's blocks to the
 * sink, all on the calling thread. A failure in the converter stops the whole decode, while a
 * packet the decoder refuses does not. At the end of the file the decoder is drained first and the
 * resampler second, since the decoder's last frames still pass through the resampler.
 */
#include "platform/media/MonoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <memory>
#include <vector>

#include "platform/media/Demuxer.h"

namespace platform {
namespace {

struct CodecFree {
  void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct SwrFree {
  void operator()(SwrContext* context) const { swr_free(&context); }
};
struct PacketFree {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFree {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

// Turns decoded frames of any layout, format and rate into mono floats for the sink.
class MonoConverter {
 public:
  // The sink is kept by reference, so it must outlive the converter.
  MonoConverter(const MonoBlockSink& sink) : sink_(sink) {}

  status_t Open(const AVCodecContext* codec, int rate) {
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    // Channels without named places are mixed down as the usual layout of their count.
    AVChannelLayout in{};
    if (codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
      av_channel_layout_default(&in, codec->ch_layout.nb_channels);
    else if (av_channel_layout_copy(&in, &codec->ch_layout) < 0)
      return B_NO_MEMORY;
    SwrContext* context = nullptr;
    int result = swr_alloc_set_opts2(&context, &mono, AV_SAMPLE_FMT_FLT, rate, &in, codec->sample_fmt,
                                     codec->sample_rate, 0, nullptr);
    // The resampler has its own copy of the layout by now, so this one is released on success and
    // failure alike.
    av_channel_layout_uninit(&in);
    if (result < 0) return B_NO_MEMORY;
    context_.reset(context);
    return swr_init(context) < 0 ? B_MEDIA_NO_HANDLER : B_OK;
  }

  // A null frame drains what the resampler still holds.
  status_t Convert(const AVFrame* frame) {
    int in_count = frame != nullptr ? frame->nb_samples : 0;
    // An upper bound that counts samples still buffered from earlier calls, so the output can hold
    // more than this frame alone yields.
    int room = swr_get_out_samples(context_.get(), in_count);
    if (room < 0) return B_MEDIA_NO_HANDLER;
    // The spare float keeps the buffer from being empty when the bound is 0. Resizing reuses the
    // memory of earlier blocks, so the sink must not keep the pointer after it returns.
    block_.resize(size_t(room) + 1);
    uint8_t* out = reinterpret_cast<uint8_t*>(block_.data());
    const uint8_t** in = frame != nullptr ? const_cast<const uint8_t**>(frame->extended_data) : nullptr;
    int count = swr_convert(context_.get(), &out, room + 1, in, in_count);
    if (count < 0) return B_MEDIA_NO_HANDLER;
    if (count > 0) sink_(block_.data(), size_t(count));
    return B_OK;
  }

 private:
  const MonoBlockSink& sink_;
  std::unique_ptr<SwrContext, SwrFree> context_;
  std::vector<float> block_;
};

// Hands every frame the decoder has ready to the converter.
status_t ReceiveFrames(AVCodecContext* codec, AVFrame* frame, MonoConverter& converter) {
  // Any nonzero result ends the loop, whether the decoder wants more input, is fully drained or
  // has failed; all three count as B_OK here.
  while (avcodec_receive_frame(codec, frame) == 0) {
    status_t status = converter.Convert(frame);
    av_frame_unref(frame);
    if (status != B_OK) return status;
  }
  return B_OK;
}

}  // namespace

status_t DecodeMono(const entry_ref* ref, int rate, const std::atomic<bool>& cancel, const MonoBlockSink& sink) {
  if (rate <= 0) return B_BAD_VALUE;
  Demuxer demuxer(&cancel);
  status_t status = demuxer.Open(ref);
  if (status != B_OK) return status;
  AVStream* stream = demuxer.LastAudioStream();
  if (stream == nullptr) return B_MEDIA_NO_HANDLER;
  AVFormatContext* format = demuxer.Context();
  // The demuxer can drop the other streams' packets itself; the loop below still checks each
  // packet's stream.
  for (unsigned i = 0; i < format->nb_streams; ++i)
    if (format->streams[i] != stream) format->streams[i]->discard = AVDISCARD_ALL;

  const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
  if (decoder == nullptr) return B_MEDIA_NO_HANDLER;
  std::unique_ptr<AVCodecContext, CodecFree> codec(avcodec_alloc_context3(decoder));
  if (codec == nullptr) return B_NO_MEMORY;
  if (avcodec_parameters_to_context(codec.get(), stream->codecpar) < 0 ||
      avcodec_open2(codec.get(), decoder, nullptr) < 0)
    return B_MEDIA_NO_HANDLER;
  MonoConverter converter(sink);
  if ((status = converter.Open(codec.get(), rate)) != B_OK) return status;

  std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
  std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());
  if (packet == nullptr || frame == nullptr) return B_NO_MEMORY;
  while (av_read_frame(format, packet.get()) >= 0) {
    bool ours = packet->stream_index == stream->index;
    if (ours) {
      demuxer.AudioSeen();
      // The result is ignored, so a damaged packet costs only its own samples. Frames are
      // collected after each packet, which leaves the decoder room for the next.
      avcodec_send_packet(codec.get(), packet.get());
    }
    av_packet_unref(packet.get());
    if (ours && (status = ReceiveFrames(codec.get(), frame.get(), converter)) != B_OK) return status;
  }
  // A cancelled read ends the file early.
  if (demuxer.Cancelled()) return B_CANCELED;
  // A null packet tells the decoder that no more input comes, so that it gives out the frames it
  // held back.
  avcodec_send_packet(codec.get(), nullptr);
  if ((status = ReceiveFrames(codec.get(), frame.get(), converter)) != B_OK) return status;
  return converter.Convert(nullptr);
}

}  // namespace platform
