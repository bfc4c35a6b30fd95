#include "platform/media/AudioProbe.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/intreadwrite.h>
#include <libavutil/mathematics.h>
}

#include <algorithm>
#include <bit>

#include "platform/media/Demuxer.h"
#include "platform/media/FormatNames.h"
#include "platform/media/SampleCoding.h"

namespace platform {
namespace {

// What one pass over the packets adds up for a stream.
struct PacketTotals {
  // Durations in the stream's time base.
  int64 ticks = 0;
  // Frames of packets that carry no duration, from their size.
  int64 untimed_frames = 0;
  // Frames that decoding drops at the start (encoder delay) and at the end (padding).
  int64 dropped_frames = 0;
  int64 bytes = 0;
};

// Samples stored as plain numbers whose stated count needs more bytes than the whole file has:
// the file was cut short after its header was written.
bool ClaimsMoreThanTheFileHolds(const AVFormatContext* context, const AVStream* stream) {
  const AVCodecParameters* codec = stream->codecpar;
  if (!SampleCodingOf(codec->codec_id).raw || stream->duration == AV_NOPTS_VALUE) return false;
  const int64 frame_bits = int64(av_get_bits_per_sample(codec->codec_id)) * codec->ch_layout.nb_channels;
  const int64 frames = av_rescale_q(stream->duration, stream->time_base, AVRational{1, codec->sample_rate});
  const int64 size = avio_size(context->pb);
  return frame_bits > 0 && size >= 0 && frames > size * 8 / frame_bits;
}

// The length an MP3 container states is an estimate; other containers may state none, one
// guessed from the bit rate, or one longer than what a truncated file holds.
bool CountsFramesByPackets(const AVFormatContext* context, const AVStream* stream) {
  return stream->codecpar->codec_id == AV_CODEC_ID_MP3 || stream->duration == AV_NOPTS_VALUE ||
         context->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE ||
         ClaimsMoreThanTheFileHolds(context, stream);
}

// A Vorbis header holds only a nominal bit rate.
bool CountsBytesByPackets(const AVStream* stream) {
  const AVCodecParameters* codec = stream->codecpar;
  return !SampleCodingOf(codec->codec_id).raw && (codec->bit_rate <= 0 || codec->codec_id == AV_CODEC_ID_VORBIS);
}

// Reads every packet without decoding; a read error ends the pass like the end of the file.
std::vector<PacketTotals> ScanPackets(AVFormatContext* context) {
  std::vector<PacketTotals> totals(context->nb_streams);
  AVPacket* packet = av_packet_alloc();
  while (packet != nullptr && av_read_frame(context, packet) >= 0) {
    // Some containers find streams only while they are read.
    if (size_t(packet->stream_index) >= totals.size()) totals.resize(size_t(packet->stream_index) + 1);
    PacketTotals& total = totals[size_t(packet->stream_index)];
    if (packet->duration > 0)
      total.ticks += packet->duration;
    else
      total.untimed_frames += av_get_audio_frame_duration2(context->streams[packet->stream_index]->codecpar, packet->size);
    total.bytes += packet->size;
    size_t size = 0;
    const uint8_t* skip = av_packet_get_side_data(packet, AV_PKT_DATA_SKIP_SAMPLES, &size);
    if (skip != nullptr && size >= 8) total.dropped_frames += int64(AV_RL32(skip)) + int64(AV_RL32(skip + 4));
    av_packet_unref(packet);
  }
  av_packet_free(&packet);
  return totals;
}

int64 CountFrames(const AVFormatContext* context, const AVStream* stream, const PacketTotals& totals) {
  const AVCodecParameters* codec = stream->codecpar;
  AVRational per_frame{1, codec->sample_rate};
  if (CountsFramesByPackets(context, stream))
    return av_rescale_q(totals.ticks, stream->time_base, per_frame) + totals.untimed_frames - totals.dropped_frames;
  int64 frames = av_rescale_q(stream->duration, stream->time_base, per_frame);
  // An Ogg Opus length includes the frames that decoding skips at the start.
  if (codec->codec_id == AV_CODEC_ID_OPUS) frames -= codec->initial_padding;
  return frames;
}

TrackFacts FactsOf(const AVFormatContext* context, const AVStream* stream, const PacketTotals& totals) {
  const AVCodecParameters* codec = stream->codecpar;
  TrackFacts facts;
  if (codec->codec_id == AV_CODEC_ID_NONE) {
    facts.status = B_MEDIA_NO_HANDLER;
    return facts;
  }
  facts.frames = std::max<int64>(0, CountFrames(context, stream, totals));
  facts.duration = av_rescale(facts.frames, 1000000, codec->sample_rate);

  SampleCoding coding = SampleCodingOf(codec->codec_id);
  media_raw_audio_format audio{float(codec->sample_rate), uint32(codec->ch_layout.nb_channels), coding.byte_order};
  if (coding.raw) {
    facts.format.type = B_MEDIA_RAW_AUDIO;
    facts.format.u.raw_audio = audio;
  } else {
    facts.format.type = B_MEDIA_ENCODED_AUDIO;
    // Decoding gives samples in the machine's own order.
    audio.byte_order = std::endian::native == std::endian::little ? B_MEDIA_LITTLE_ENDIAN : B_MEDIA_BIG_ENDIAN;
    facts.format.u.encoded_audio.output = audio;
    double seconds = double(facts.frames) / codec->sample_rate;
    double counted = seconds > 0 ? double(totals.bytes) * 8 / seconds : 0;
    facts.format.u.encoded_audio.bit_rate = float(CountsBytesByPackets(stream) ? counted : double(codec->bit_rate));
  }
  facts.status = B_OK;
  return facts;
}

}  // namespace

FileFacts ProbeAudioFile(const entry_ref* ref) {
  FileFacts facts;
  Demuxer demuxer;
  facts.status = demuxer.Open(ref);
  if (facts.status != B_OK) return facts;
  AVFormatContext* context = demuxer.Context();

  std::vector<const AVStream*> audio;
  bool scan = false;
  for (unsigned i = 0; i < context->nb_streams; ++i) {
    AVStream* stream = context->streams[i];
    if (Demuxer::IsAudio(stream)) {
      audio.push_back(stream);
      scan = scan || CountsFramesByPackets(context, stream) || CountsBytesByPackets(stream);
    } else {
      stream->discard = AVDISCARD_ALL;
    }
  }
  if (audio.empty()) {
    facts.status = B_MEDIA_NO_HANDLER;
    return facts;
  }
  std::vector<PacketTotals> totals = scan ? ScanPackets(context) : std::vector<PacketTotals>(context->nb_streams);
  for (const AVStream* stream : audio) facts.tracks.push_back(FactsOf(context, stream, totals[size_t(stream->index)]));
  facts.pretty_name = DescriptiveName(context->iformat, audio.back()->codecpar);
  return facts;
}

}  // namespace platform
