#include "platform/media/Demuxer.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
}

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

#include "platform/storage/Entry.h"
#include "platform/storage/PlainFile.h"

namespace platform {
namespace {

constexpr int kBufferSize = 64 * 1024;

// Containers of audio. Playlists and concatenations, which open the files they name (a named
// pipe among them would block), are not audio containers.
constexpr const char* kAudioContainers =
    "wav,w64,aiff,flac,mp3,ogg,mov,matroska,caf,au,aac,ac3,eac3,wv,ape,tta,asf,dsf,amr,voc,mpc,mpc8";

int ReadFile(void* opaque, uint8_t* buffer, int size) {
  int fd = *static_cast<int*>(opaque);
  ssize_t count;
  do {
    count = read(fd, buffer, size_t(size));
  } while (count < 0 && errno == EINTR);
  if (count == 0) return AVERROR_EOF;
  return count < 0 ? AVERROR(errno) : int(count);
}

int64_t SeekFile(void* opaque, int64_t offset, int whence) {
  int fd = *static_cast<int*>(opaque);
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
  if (fd_ >= 0) close(fd_);
}

// A stream without a rate or channels is no sign of audio: the readers of bare streams (FLAC,
// AC-3) take any bytes, an empty file too, under their file name extension.
bool Demuxer::IsAudio(const AVStream* stream) {
  const AVCodecParameters* codec = stream->codecpar;
  return codec->codec_type == AVMEDIA_TYPE_AUDIO && (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) == 0 &&
         codec->sample_rate > 0 && codec->ch_layout.nb_channels > 0;
}

AVStream* Demuxer::LastAudioStream() const {
  AVStream* last = nullptr;
  for (unsigned i = 0; context_ != nullptr && i < context_->nb_streams; ++i)
    if (IsAudio(context_->streams[i])) last = context_->streams[i];
  return last;
}

status_t Demuxer::Open(const entry_ref* ref) {
  QuietLibrary();
  status_t status = OpenPlainFile(ref, &fd_);
  if (status != B_OK) return status;
  auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
  if (buffer != nullptr) io_ = avio_alloc_context(buffer, kBufferSize, 0, &fd_, ReadFile, nullptr, SeekFile);
  if (io_ == nullptr) {
    av_free(buffer);
    return B_NO_MEMORY;
  }
  context_ = avformat_alloc_context();
  if (context_ == nullptr) return B_NO_MEMORY;
  context_->pb = io_;
  context_->io_open = RefuseOpen;
  context_->format_whitelist = av_strdup(kAudioContainers);
  if (context_->format_whitelist == nullptr) return B_NO_MEMORY;
  // The path only hints at the format by its extension; the content decides.
  if (avformat_open_input(&context_, ref->Path().c_str(), nullptr, nullptr) < 0) return B_MEDIA_NO_HANDLER;
  if (avformat_find_stream_info(context_, nullptr) < 0) return B_MEDIA_NO_HANDLER;
  return B_OK;
}

}  // namespace platform
