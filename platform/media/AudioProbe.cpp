#include "platform/media/AudioProbe.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/vorbis_parser.h>
#include <libavformat/avformat.h>
#include <libavutil/intreadwrite.h>
}

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

#include "platform/media/Demuxer.h"
#include "platform/media/FormatNames.h"
#include "platform/media/FrameCount.h"
#include "platform/media/HeaderLengths.h"
#include "platform/media/PacketFrames.h"
#include "platform/media/SampleCoding.h"

namespace platform {
namespace {

// A bit rate beyond this is not a coding's but a broken header's.
constexpr int64 kHighestBitRate = int64(1) << 32;

struct VorbisParserFree {
  void operator()(AVVorbisParseContext* parser) const { av_vorbis_parse_free(&parser); }
};

// What one pass over the packets adds up for a stream.
struct PacketTotals {
  // Frames that decoding gives, packet by packet; none once the sum left 63 bits.
  std::optional<int64> frames = 0;
  // Frames that decoding drops at the start (encoder delay) and at the end (padding).
  std::optional<int64> dropped_frames = 0;
  int64 bytes = 0;
  int64 packets = 0;
  // The time of the first packet that gives frames, and the frames of the last one.
  std::optional<int64> frames_start;
  int64 last_frames = 0;
  std::unique_ptr<AVVorbisParseContext, VorbisParserFree> vorbis;
};

bool IsOgg(const AVFormatContext* context) { return std::strcmp(context->iformat->name, "ogg") == 0; }
bool IsMatroska(const AVFormatContext* context) { return std::strncmp(context->iformat->name, "matroska", 8) == 0; }
bool IsCaf(const AVFormatContext* context) { return std::strcmp(context->iformat->name, "caf") == 0; }

// Without the bit reservoir every WMA packet holds one frame of the stream's frame length.
bool HasWmaFramePerPacket(const AVCodecParameters* codec) {
  // The coding's flags follow the set-up's first fields: 2 bytes of them in version 1, 4 in 2.
  const int version = codec->codec_id == AV_CODEC_ID_WMAV1 ? 1 : codec->codec_id == AV_CODEC_ID_WMAV2 ? 2 : 0;
  const int flags_at = version == 1 ? 2 : 4;
  if (version == 0 || codec->extradata_size < flags_at + 2) return false;
  constexpr int kBitReservoir = 2;
  return (AV_RL16(codec->extradata + flags_at) & kBitReservoir) == 0;
}

// The first packet of these codings only primes the decoder's overlap: decoding gives no frames.
bool PrimesTheDecoder(const AVCodecParameters* codec) {
  return codec->codec_id == AV_CODEC_ID_VORBIS || HasWmaFramePerPacket(codec);
}

std::optional<int64> FramesOfStreamTicks(const AVStream* stream, int64 ticks) {
  return platform::FramesOfTicks(ticks, stream->time_base.num, stream->time_base.den, stream->codecpar->sample_rate);
}

// Whether the stream's clock ticks in whole frames, so that its durations are exact.
bool CountsSingleFrames(const AVStream* stream) {
  const AVRational tick = stream->time_base;
  return tick.num > 0 && tick.den > 0 && tick.den % (int64(tick.num) * stream->codecpar->sample_rate) == 0;
}

// The most frames the file's bytes can code: exactly so for samples stored as plain numbers.
int64 MostFramesInFile(const AVFormatContext* context, const AVStream* stream) {
  const AVCodecParameters* codec = stream->codecpar;
  const int64 size = std::max<int64>(0, avio_size(context->pb));
  const int64 frame_bits = int64(av_get_bits_per_sample(codec->codec_id)) * codec->ch_layout.nb_channels;
  if (SampleCodingOf(codec->codec_id).raw && frame_bits > 0)
    return size / frame_bits * 8 + size % frame_bits * 8 / frame_bits;
  constexpr int64 kLargest = std::numeric_limits<int64>::max();
  return size > kLargest / kMostFramesInAByte ? kLargest : size * kMostFramesInAByte;
}

// The frames a CAF file's packet table states as valid: without the encoder's priming frames
// and the padding of its last packet, which its packet count includes.
std::optional<int64> CafValidFrames(AVFormatContext* context) {
  AVIOContext* io = context->pb;
  const int64 resume = avio_tell(io);
  std::optional<int64> valid;
  if (avio_seek(io, 8, SEEK_SET) == 8) {
    for (int chunks = 0; chunks < 64 && !avio_feof(io); ++chunks) {
      const uint32 type = avio_rb32(io);
      const int64 size = int64(avio_rb64(io));
      if (type == MKBETAG('p', 'a', 'k', 't')) {
        avio_rb64(io);  // packets
        const int64 frames = int64(avio_rb64(io));
        if (!avio_feof(io) && frames >= 0) valid = frames;
        break;
      }
      // The data chunk may run to the end of the file without a size.
      if (size < 0 || avio_skip(io, size) < 0) break;
    }
  }
  avio_seek(io, resume, SEEK_SET);
  return valid;
}

// The length the container states, when it is exact and the file can hold it: an MP3
// container's is an estimate, a Matroska one's counts milliseconds, others may state none, one
// guessed from the bit rate, or one longer than a cut or broken file holds.
std::optional<int64> StatedFrames(AVFormatContext* context, const AVStream* stream) {
  const AVCodecParameters* codec = stream->codecpar;
  if (codec->codec_id == AV_CODEC_ID_MP3 || stream->duration == AV_NOPTS_VALUE ||
      context->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE || IsMatroska(context))
    return std::nullopt;
  // An ASF length counts the milliseconds its packets span, more than a WMA decoder gives.
  if (HasWmaFramePerPacket(codec)) return std::nullopt;
  // A CAF container counts a short last ALAC packet in full.
  if (IsCaf(context) && codec->codec_id == AV_CODEC_ID_ALAC) return std::nullopt;
  std::optional<int64> frames = FramesOfStreamTicks(stream, stream->duration);
  if (frames && IsCaf(context)) {
    std::optional<int64> valid = CafValidFrames(context);
    if (valid && *valid <= *frames) frames = valid;
  }
  // An Ogg Opus length includes the frames that decoding skips at the start.
  if (frames && codec->codec_id == AV_CODEC_ID_OPUS && IsOgg(context))
    frames = std::max<int64>(0, *frames - std::max(0, codec->initial_padding));
  if (!frames || *frames > MostFramesInFile(context, stream)) return std::nullopt;
  return frames;
}

// A Vorbis header holds only a nominal bit rate.
bool CountsBytesByPackets(const AVStream* stream) {
  const AVCodecParameters* codec = stream->codecpar;
  return !SampleCodingOf(codec->codec_id).raw &&
         (codec->bit_rate <= 0 || codec->bit_rate > kHighestBitRate || codec->codec_id == AV_CODEC_ID_VORBIS);
}

// The frames decoding one packet gives, from its own header where the coding has one.
int64 CodedFrames(const AVStream* stream, const AVPacket* packet, PacketTotals& totals) {
  AVCodecParameters* codec = stream->codecpar;
  switch (codec->codec_id) {
    case AV_CODEC_ID_OPUS:
      return FramesInOpusPacket(packet->data, size_t(packet->size)) * codec->sample_rate / 48000;
    case AV_CODEC_ID_FLAC:
      return FramesInFlacFrame(packet->data, size_t(packet->size));
    case AV_CODEC_ID_VORBIS: {
      if (totals.vorbis == nullptr) totals.vorbis.reset(av_vorbis_parse_init(codec->extradata, codec->extradata_size));
      if (totals.vorbis == nullptr) return 0;
      return std::max(0, av_vorbis_parse_frame(totals.vorbis.get(), packet->data, packet->size));
    }
    case AV_CODEC_ID_WMAV1:
    case AV_CODEC_ID_WMAV2:
      if (HasWmaFramePerPacket(codec))
        return WmaFrameLength(codec->codec_id == AV_CODEC_ID_WMAV1 ? 1 : 2, codec->sample_rate);
      return 0;
    default:
      // Plain samples by their size, codings of one frame length by that length.
      return av_get_audio_frame_duration2(codec, packet->size);
  }
}

// The container's duration where its clock counts frames; otherwise the coding's own count,
// and the container's coarser duration only for codings that give none. A duration longer
// than any packet's is not the packet's.
int64 FramesOfPacket(const AVStream* stream, const AVPacket* packet, PacketTotals& totals) {
  // The short last packet of an ALAC stream says how short it is; a CAF container does not.
  const AVCodecParameters* codec = stream->codecpar;
  if (codec->codec_id == AV_CODEC_ID_ALAC) {
    int64 stated = FramesStatedInAlacFrame(packet->data, size_t(packet->size));
    // The others are as long as the decoder's set-up says (after its atom's size, name and version).
    if (stated == 0 && codec->extradata_size >= 16) stated = AV_RB32(codec->extradata + 12);
    if (stated > 0 && stated <= kMostFramesInAPacket) return stated;
  }
  auto plausible = [](std::optional<int64> frames) { return frames && *frames <= kMostFramesInAPacket; };
  std::optional<int64> timed = packet->duration > 0 ? FramesOfStreamTicks(stream, packet->duration) : std::nullopt;
  if (CountsSingleFrames(stream) && plausible(timed)) return *timed;
  const int64 coded = CodedFrames(stream, packet, totals);
  if (totals.packets == 1 && PrimesTheDecoder(codec)) return 0;
  if (coded > 0 && coded <= kMostFramesInAPacket) return coded;
  return plausible(timed) ? *timed : 0;
}

// The frames that decoding drops of a packet of FRAMES frames: at the start (an encoder delay,
// which may reach into the packets after it) and at its end (padding, at most the packet).
int64 DroppedFrames(const AVPacket* packet, int64 frames) {
  size_t size = 0;
  const uint8_t* skip = av_packet_get_side_data(packet, AV_PKT_DATA_SKIP_SAMPLES, &size);
  if (skip == nullptr || size < 8) return 0;
  const int64 at_start = std::max<int32_t>(0, int32_t(AV_RL32(skip)));
  const int64 at_end = std::max<int32_t>(0, int32_t(AV_RL32(skip + 4)));
  return at_start + std::min(at_end, frames);
}

// Reads every packet without decoding; a read error ends the pass like the end of the file.
// False when the probe was cancelled.
bool ScanPackets(AVFormatContext* context, Demuxer& demuxer, std::vector<PacketTotals>& totals) {
  AVPacket* packet = av_packet_alloc();
  while (packet != nullptr && av_read_frame(context, packet) >= 0) {
    demuxer.AudioSeen();
    // Some containers find streams only while they are read.
    if (size_t(packet->stream_index) >= totals.size()) totals.resize(size_t(packet->stream_index) + 1);
    PacketTotals& total = totals[size_t(packet->stream_index)];
    const AVStream* stream = context->streams[packet->stream_index];
    ++total.packets;
    const int64 frames = Demuxer::IsAudio(stream) ? FramesOfPacket(stream, packet, total) : 0;
    if (frames > 0) {
      if (!total.frames_start && packet->pts != AV_NOPTS_VALUE) total.frames_start = packet->pts;
      total.last_frames = frames;
    }
    if (total.frames) total.frames = AddFrames(*total.frames, frames);
    total.bytes = AddFrames(total.bytes, packet->size).value_or(total.bytes);
    if (total.dropped_frames) total.dropped_frames = AddFrames(*total.dropped_frames, DroppedFrames(packet, frames));
    av_packet_unref(packet);
  }
  av_packet_free(&packet);
  return !demuxer.Cancelled();
}

// A Matroska Vorbis track records no padding of its last packet, but the segment's duration says
// where its frames end, to the millisecond: believed when that lies within the last packet.
int64 FramesToSegmentEnd(const AVFormatContext* context, const AVStream* stream, const PacketTotals& totals,
                         int64 counted) {
  if (context->duration == AV_NOPTS_VALUE || context->duration_estimation_method != AVFMT_DURATION_FROM_STREAM ||
      !totals.frames_start)
    return counted;
  const int64 rate = stream->codecpar->sample_rate;
  const std::optional<int64> end = platform::FramesOfTicks(context->duration, 1, AV_TIME_BASE, rate);
  const std::optional<int64> start = FramesOfStreamTicks(stream, *totals.frames_start);
  if (!end || !start || *end < *start) return counted;
  const int64 stated = *end - *start;
  return stated <= counted && stated >= counted - totals.last_frames ? stated : counted;
}

// Frames counted packet by packet, less what decoding drops; none when the count is not one a
// file of this size can hold.
std::optional<int64> CountedFrames(const AVFormatContext* context, const AVStream* stream, const PacketTotals& totals) {
  if (!totals.frames || !totals.dropped_frames) return std::nullopt;
  int64 dropped = *totals.dropped_frames;
  // A Matroska Opus track states its pre-skip as a codec delay, not as frames to drop.
  if (stream->codecpar->codec_id == AV_CODEC_ID_OPUS && IsMatroska(context))
    dropped += std::max(0, stream->codecpar->initial_padding);
  int64 frames = std::max<int64>(0, *totals.frames - dropped);
  if (stream->codecpar->codec_id == AV_CODEC_ID_VORBIS && IsMatroska(context))
    frames = FramesToSegmentEnd(context, stream, totals, frames);
  if (frames > MostFramesInFile(context, stream)) return std::nullopt;
  return frames;
}

TrackFacts FactsOf(const AVStream* stream, std::optional<int64> frames, const PacketTotals& totals) {
  const AVCodecParameters* codec = stream->codecpar;
  TrackFacts facts;
  std::optional<int64> duration = frames ? MicrosecondsOfFrames(*frames, codec->sample_rate) : std::nullopt;
  if (codec->codec_id == AV_CODEC_ID_NONE || !duration) {
    facts.status = B_MEDIA_NO_HANDLER;
    return facts;
  }
  facts.frames = *frames;
  facts.duration = *duration;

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

FileFacts ProbeAudioFile(const entry_ref* ref, const std::atomic<bool>* cancel, LengthSource lengths) {
  FileFacts facts;
  Demuxer demuxer(cancel);
  facts.status = demuxer.Open(ref);
  if (facts.status != B_OK) return facts;
  AVFormatContext* context = demuxer.Context();

  std::vector<const AVStream*> audio;
  std::vector<std::optional<int64>> stated;
  std::vector<std::optional<int64>> stated_bytes;
  bool scan = false;
  for (unsigned i = 0; i < context->nb_streams; ++i) {
    AVStream* stream = context->streams[i];
    if (Demuxer::IsAudio(stream)) {
      audio.push_back(stream);
      stated.push_back(StatedFrames(context, stream));
      const HeaderLengths header = lengths == LengthSource::kHeadersWhereTheyAgree
                                       ? LengthsFromHeaders(demuxer.FileDescriptor(), context, stream)
                                       : HeaderLengths{};
      if (!stated.back()) stated.back() = header.frames;
      stated_bytes.push_back(header.bytes);
      scan = scan || !stated.back() || (CountsBytesByPackets(stream) && !header.bytes);
    } else {
      stream->discard = AVDISCARD_ALL;
    }
  }
  if (audio.empty()) {
    facts.status = B_MEDIA_NO_HANDLER;
    return facts;
  }
  std::vector<PacketTotals> totals(context->nb_streams);
  if (scan && !ScanPackets(context, demuxer, totals)) {
    facts.status = B_CANCELED;
    return facts;
  }
  for (size_t i = 0; i < audio.size(); ++i) {
    PacketTotals& total = totals[size_t(audio[i]->index)];
    if (stated_bytes[i]) total.bytes = *stated_bytes[i];
    facts.tracks.push_back(FactsOf(audio[i], stated[i] ? stated[i] : CountedFrames(context, audio[i], total), total));
  }
  facts.pretty_name = DescriptiveName(context->iformat, audio.back()->codecpar);
  return facts;
}

}  // namespace platform
