#include "platform/media/Demuxer.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
}

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>

#include "platform/media/Ac3Frames.h"
#include "platform/media/FrameCount.h"
#include "platform/storage/Entry.h"
#include "platform/storage/PlainFile.h"

namespace platform {
namespace {

constexpr int kBufferSize = 64 * 1024;

// Bytes read without finding audio, before the file counts as ended: room for the largest
// cover pictures and tags before the audio, and for gaps between its packets, yet a file of
// zeros is given up in a moment.
constexpr int64 kBytesWithoutAudio = 32 * 1024 * 1024;

// Containers of audio. Playlists and concatenations, which open the files they name (a named
// pipe among them would block), are not audio containers.
constexpr const char* kAudioContainers =
    "wav,w64,aiff,flac,mp3,ogg,mov,matroska,caf,au,aac,ac3,eac3,wv,ape,tta,asf,dsf,amr,voc,mpc,mpc8";

// Bare AC-3 and E-AC-3 streams of a few frames score too low for the library to decide: they
// are taken for what they are when they begin with a chain of sync frames.
constexpr const char* kBareStreams[] = {"ac3", "eac3"};
constexpr int kBareStreamStart = 16 * 1024;

int ReadFile(void* opaque, uint8_t* buffer, int size) {
  auto* reader = static_cast<Demuxer::Reader*>(opaque);
  if (reader->cancel != nullptr && reader->cancel->load(std::memory_order_relaxed)) return AVERROR_EXIT;
  if (reader->budget <= 0) return AVERROR_EOF;
  size_t wanted = size_t(std::min<int64>(size, reader->budget));
  ssize_t count;
  do {
    count = read(reader->fd, buffer, wanted);
  } while (count < 0 && errno == EINTR);
  if (count == 0) return AVERROR_EOF;
  if (count < 0) return AVERROR(errno);
  reader->budget -= count;
  return int(count);
}

int64_t SeekFile(void* opaque, int64_t offset, int whence) {
  int fd = static_cast<Demuxer::Reader*>(opaque)->fd;
  if (whence == AVSEEK_SIZE) {
    struct stat info {};
    return fstat(fd, &info) == 0 ? int64_t(info.st_size) : AVERROR(errno);
  }
  off_t position = lseek(fd, offset, whence & ~AVSEEK_FORCE);
  return position < 0 ? AVERROR(errno) : int64_t(position);
}

int RefuseOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

// A file that cannot be read is reported by status; the library itself stays silent.
void QuietLibrary() {
  static std::once_flag once;
  std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

}  // namespace

Demuxer::~Demuxer() {
  avformat_close_input(&context_);
  if (io_ != nullptr) {
    av_freep(&io_->buffer);
    avio_context_free(&io_);
  }
  if (reader_.fd >= 0) close(reader_.fd);
}

// A stream without a rate or channels is no sign of audio: the readers of bare streams (FLAC,
// AC-3) take any bytes, an empty file too, under their file name extension. Neither is one
// with a rate or channel count that no coding has.
bool Demuxer::IsAudio(const AVStream* stream) {
  const AVCodecParameters* codec = stream->codecpar;
  return codec->codec_type == AVMEDIA_TYPE_AUDIO && (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) == 0 &&
         codec->sample_rate > 0 && codec->sample_rate <= kHighestFrameRate && codec->ch_layout.nb_channels > 0 &&
         codec->ch_layout.nb_channels <= kMostChannels;
}

AVStream* Demuxer::LastAudioStream() const {
  AVStream* last = nullptr;
  for (unsigned i = 0; context_ != nullptr && i < context_->nb_streams; ++i)
    if (IsAudio(context_->streams[i])) last = context_->streams[i];
  return last;
}

void Demuxer::AudioSeen() { reader_.budget = kBytesWithoutAudio; }

bool Demuxer::Cancelled() const { return reader_.cancel != nullptr && reader_.cancel->load(); }

status_t Demuxer::Open(const entry_ref* ref, int fd) {
  QuietLibrary();
  status_t status = B_OK;
  if (fd < 0)
    status = OpenFileOnDisk(ref, &reader_.fd);
  else if ((reader_.fd = fcntl(fd, F_DUPFD_CLOEXEC, 0)) < 0 || lseek(reader_.fd, 0, SEEK_SET) != 0)
    status = B_IO_ERROR;
  if (status != B_OK) return status;
  auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
  if (buffer != nullptr) io_ = avio_alloc_context(buffer, kBufferSize, 0, &reader_, ReadFile, nullptr, SeekFile);
  if (io_ == nullptr) {
    av_free(buffer);
    return B_NO_MEMORY;
  }
  // The path only hints at the format by its extension; the content decides.
  const std::string path = ref->Path();
  status = OpenAs(path.c_str(), nullptr);
  if (status == B_MEDIA_NO_HANDLER && !Cancelled() && StartsWithAc3Frames())
    for (const char* container : kBareStreams)
      if (status == B_MEDIA_NO_HANDLER) status = OpenAs(path.c_str(), container);
  return Cancelled() ? B_CANCELED : status;
}

bool Demuxer::StartsWithAc3Frames() {
  unsigned char start[kBareStreamStart];
  if (avio_seek(io_, 0, SEEK_SET) < 0) return false;
  const int size = avio_read(io_, start, kBareStreamStart);
  return size > 0 && platform::StartsWithAc3Frames(start, size_t(size), size < kBareStreamStart);
}

status_t Demuxer::OpenAs(const char* path, const char* container) {
  avformat_close_input(&context_);
  AudioSeen();
  if (avio_seek(io_, 0, SEEK_SET) < 0) return B_MEDIA_NO_HANDLER;
  context_ = avformat_alloc_context();
  if (context_ == nullptr) return B_NO_MEMORY;
  context_->pb = io_;
  context_->io_open = RefuseOpen;
  context_->format_whitelist = av_strdup(kAudioContainers);
  if (context_->format_whitelist == nullptr) return B_NO_MEMORY;
  const AVInputFormat* format = container != nullptr ? av_find_input_format(container) : nullptr;
  if (avformat_open_input(&context_, path, format, nullptr) < 0) return B_MEDIA_NO_HANDLER;
  if (!headers_only_ && avformat_find_stream_info(context_, nullptr) < 0) return B_MEDIA_NO_HANDLER;
  return B_OK;
}

status_t Demuxer::OpenHeaders(const entry_ref* ref, int fd) {
  headers_only_ = true;
  return Open(ref, fd);
}

}  // namespace platform
