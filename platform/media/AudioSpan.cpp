/*
 * Finds where a file's audio bytes lie by walking its container's headers with positioned reads,
 * without decoding. FindAudioSpan zeroes the range and picks the walk by format; the walks over
 * chunks, blocks and atoms set it only on reaching the audio. B_OK with both ends 0 therefore
 * means that nothing was found, an unreadable file included.
 */
#include "platform/media/AudioSpan.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace platform {
namespace {

constexpr off_t kId3Header = 10;
constexpr uint32 kSizeGivenUp = 0xFFFFFFFF;

uint32 Le32(const unsigned char* b) {
  // Widened before the shift: a byte of 0x80 or more moved up 24 bits would overflow a signed int.
  return uint32(b[0]) | uint32(b[1]) << 8 | uint32(b[2]) << 16 | uint32(b[3]) << 24;
}
uint32 Be32(const unsigned char* b) {
  return uint32(b[0]) << 24 | uint32(b[1]) << 16 | uint32(b[2]) << 8 | uint32(b[3]);
}
uint64 Be64(const unsigned char* b) { return uint64(Be32(b)) << 32 | Be32(b + 4); }

// Owns the descriptor, hence no copies: two owners would close it twice. After a failed open the
// size stays 0 and every read fails.
class Bytes {
 public:
  // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe.
  explicit Bytes(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)) {
    struct stat info {};
    if (fd_ >= 0 && fstat(fd_, &info) == 0) size_ = info.st_size;
  }
  ~Bytes() {
    if (fd_ >= 0) close(fd_);
  }
  Bytes(const Bytes&) = delete;
  Bytes& operator=(const Bytes&) = delete;
  // A short read counts as failure, so callers never parse a partly filled buffer.
  bool Read(unsigned char* buffer, size_t size, off_t at) const {
    return fd_ >= 0 && at >= 0 && pread(fd_, buffer, size, at) == ssize_t(size);
  }
  off_t Size() const { return size_; }

 private:
  int fd_;
  off_t size_ = 0;
};

// The end of an ID3v2 tag at the start, or 0 for none; B_OLD_ID3_VERSION for version 2.2.
status_t Id3End(const Bytes& file, off_t* end) {
  unsigned char header[kId3Header];
  *end = 0;
  if (!file.Read(header, sizeof header, 0) || std::memcmp(header, "ID3", 3) != 0) return B_OK;
  if (header[3] == 2) return B_OLD_ID3_VERSION;
  // Seven bits count in each byte: 00 00 02 01 is 2 * 128 + 1 = 257, so the tag ends at 267, or at
  // 277 with a footer.
  off_t size = off_t(header[6] & 0x7f) << 21 | off_t(header[7] & 0x7f) << 14 | off_t(header[8] & 0x7f) << 7 |
               off_t(header[9] & 0x7f);
  bool footer = (header[5] & 0x10) != 0;
  *end = kId3Header + size + (footer ? kId3Header : 0);
  return B_OK;
}

// The payload of the chunk with this id in a RIFF (little-endian) or IFF (big-endian) file.
void FindChunk(const Bytes& file, const char* id, bool big_endian, off_t* from, off_t* to) {
  // The first chunk follows the 12 bytes of file id, size and form type.
  for (off_t at = 12; at + 8 <= file.Size();) {
    unsigned char chunk[8];
    if (!file.Read(chunk, sizeof chunk, at)) return;
    off_t size = off_t(big_endian ? Be32(chunk + 4) : Le32(chunk + 4));
    if (std::memcmp(chunk, id, 4) == 0) {
      *from = at + 8;
      *to = std::min(file.Size(), *from + size);
      return;
    }
    // Chunks start at even offsets: one of 5 bytes at 12 puts the next at 12 + 8 + 5 + 1 = 26.
    at += 8 + size + (size & 1);
  }
}

status_t WavSpan(const Bytes& file, off_t* from, off_t* to) {
  unsigned char header[12];
  if (!file.Read(header, sizeof header, 0)) return B_OK;
  if (std::memcmp(header, "RF64", 4) == 0 || std::memcmp(header, "BW64", 4) == 0) return B_RF64_FILE;
  // The size field leaves out the first 8 bytes, so UINT32_MAX + 8 is the longest file it can
  // describe.
  if (Le32(header + 4) == kSizeGivenUp || file.Size() > off_t(UINT32_MAX) + 8) return B_WAV_OVER_4GB;
  FindChunk(file, "data", false, from, to);
  return B_OK;
}

void FlacSpan(const Bytes& file, off_t start, off_t* from, off_t* to) {
  unsigned char marker[4];
  if (!file.Read(marker, 4, start) || std::memcmp(marker, "fLaC", 4) != 0) return;
  for (off_t at = start + 4; at + 4 <= file.Size();) {
    unsigned char block[4];
    if (!file.Read(block, 4, at)) return;
    at += 4 + (off_t(block[1]) << 16 | off_t(block[2]) << 8 | off_t(block[3]));
    // Tested after the step, when the position is already past the last block, at the first frame.
    if ((block[0] & 0x80) != 0) {
      *from = at;
      *to = file.Size();
      return;
    }
  }
}

void Mp4Span(const Bytes& file, off_t* from, off_t* to) {
  for (off_t at = 0; at + 8 <= file.Size();) {
    unsigned char atom[16];
    if (!file.Read(atom, 8, at)) return;
    off_t header = 8;
    off_t size = Be32(atom);
    // Size 1 means that a 64-bit size follows the type; size 0 means that the atom runs to the end
    // of the file.
    if (size == 1) {
      if (!file.Read(atom + 8, 8, at + 8)) return;
      size = off_t(Be64(atom + 8));
      header = 16;
    } else if (size == 0) {
      size = file.Size() - at;
    }
    // Also guarantees progress: a smaller or negative size would stall the walk or send it
    // backwards.
    if (size < header) return;
    if (std::memcmp(atom + 4, "mdat", 4) == 0) {
      *from = at + header;
      *to = std::min(file.Size(), at + size);
      return;
    }
    at += size;
  }
}

}  // namespace

status_t FindAudioSpan(const std::string& path, TagFormat format, off_t* from, off_t* to) {
  *from = *to = 0;
  Bytes file(path);
  off_t id3_end = 0;
  switch (format) {
    case TagFormat::kWav:
      return WavSpan(file, from, to);
    case TagFormat::kAiff:
      FindChunk(file, "SSND", true, from, to);
      return B_OK;
    case TagFormat::kMp3: {
      status_t status = Id3End(file, &id3_end);
      if (status != B_OK) return status;
      *from = std::min(id3_end, file.Size());
      *to = file.Size();
      return B_OK;
    }
    case TagFormat::kFlac:
      // A version 2.2 tag is no error here: the search then starts at 0, meets "ID3" instead of
      // the marker and leaves the range empty.
      if (Id3End(file, &id3_end) != B_OK) id3_end = 0;
      FlacSpan(file, id3_end, from, to);
      return B_OK;
    case TagFormat::kMp4:
      Mp4Span(file, from, to);
      return B_OK;
    case TagFormat::kOggVorbis:
    case TagFormat::kOggOpus:
    case TagFormat::kNone:
      break;
  }
  return B_OK;
}

}  // namespace platform
