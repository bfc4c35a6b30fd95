#include "platform/storage/AcidChunk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/support/Status.h"

namespace platform {
namespace {

constexpr size_t kChunkHeader = 8;
constexpr uint32 kAcidSize = 24;
// Offsets in the chunk's data.
constexpr off_t kBeatsAt = 12;
constexpr off_t kTempoAt = 20;

uint32 Le32(const unsigned char* bytes) {
  return uint32(bytes[0]) | uint32(bytes[1]) << 8 | uint32(bytes[2]) << 16 | uint32(bytes[3]) << 24;
}

void PutLe32(unsigned char* bytes, uint32 value) {
  for (int i = 0; i < 4; ++i) bytes[i] = (unsigned char)(value >> (8 * i));
}

uint32 FloatBits(float value) {
  uint32 bits;
  std::memcpy(&bits, &value, 4);
  return bits;
}

status_t ReadAll(int fd, void* buffer, size_t size, off_t at) {
  ssize_t count = pread(fd, buffer, size, at);
  if (count < 0) return StatusFromErrno(errno);
  return size_t(count) == size ? B_OK : B_BAD_TYPE;
}

status_t WriteAll(int fd, const void* buffer, size_t size, off_t at) {
  ssize_t count = pwrite(fd, buffer, size, at);
  if (count < 0) return StatusFromErrno(errno);
  return size_t(count) == size ? B_OK : B_IO_ERROR;
}

// A RIFF WAVE file and the place of its acid chunk's data, if it has one.
struct RiffLayout {
  off_t file_size = 0;
  off_t acid = -1;
  // Whether the chunks fill the file to its end (the pad byte of an odd last one may be
  // missing): only then does a chunk added at the end belong to it.
  bool whole = false;
};

status_t FindAcidChunk(int fd, RiffLayout* layout) {
  struct stat info {};
  if (fstat(fd, &info) != 0) return StatusFromErrno(errno);
  layout->file_size = info.st_size;
  unsigned char header[12];
  status_t status = ReadAll(fd, header, sizeof header, 0);
  if (status != B_OK) return status;
  if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) return B_BAD_TYPE;
  // Chunks are walked to the end of the file rather than of the RIFF size, which some writers
  // leave wrong.
  off_t at = 12;
  bool odd_last = false;
  while (at + off_t(kChunkHeader) <= info.st_size) {
    unsigned char chunk[kChunkHeader];
    if ((status = ReadAll(fd, chunk, sizeof chunk, at)) != B_OK) return status;
    off_t size = off_t(Le32(chunk + 4));
    // A chunk cut short by the end of the file is none: it is not written past that end.
    if (std::memcmp(chunk, "acid", 4) == 0 && size >= off_t(kAcidSize) &&
        at + off_t(kChunkHeader + kAcidSize) <= info.st_size) {
      layout->acid = at + off_t(kChunkHeader);
      return B_OK;
    }
    odd_last = (size & 1) != 0;
    at += off_t(kChunkHeader) + size + (size & 1);
  }
  // Only an odd chunk has a pad byte that may be missing; an even one one byte short is cut.
  layout->whole = at == info.st_size || (odd_last && at == info.st_size + 1);
  return B_OK;
}

int OpenFile(const std::string& path, int flags) { return open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY); }

}  // namespace

status_t ReadAcidTempo(const std::string& path, float* tempo) {
  int fd = OpenFile(path, O_RDONLY | O_NONBLOCK);
  if (fd < 0) return StatusFromErrno(errno);
  RiffLayout layout;
  status_t status = FindAcidChunk(fd, &layout);
  unsigned char bytes[4];
  if (status == B_OK && layout.acid < 0) status = B_NAME_NOT_FOUND;
  if (status == B_OK) status = ReadAll(fd, bytes, 4, layout.acid + kTempoAt);
  close(fd);
  if (status != B_OK) return status;
  uint32 bits = Le32(bytes);
  std::memcpy(tempo, &bits, 4);
  return B_OK;
}

status_t WriteAcidTempo(const std::string& path, float tempo, uint32 beats) {
  int fd = OpenFile(path, O_RDWR);
  if (fd < 0) return StatusFromErrno(errno);
  RiffLayout layout;
  status_t status = FindAcidChunk(fd, &layout);
  if (status == B_OK && layout.acid >= 0) {
    unsigned char bytes[4];
    // No bar count known: the loop's beats stay as they are.
    if (beats != 0) {
      PutLe32(bytes, beats);
      status = WriteAll(fd, bytes, 4, layout.acid + kBeatsAt);
    }
    PutLe32(bytes, FloatBits(tempo));
    if (status == B_OK) status = WriteAll(fd, bytes, 4, layout.acid + kTempoAt);
  } else if (status == B_OK && !layout.whole) {
    // A chunk that runs past the end, or bytes after the last one: a damaged file.
    status = B_DAMAGED_CHUNKS;
  } else if (status == B_OK) {
    // A chunk starts on an even offset: a last chunk of odd size gets its pad byte first.
    off_t at = layout.file_size + (layout.file_size & 1);
    off_t end = at + off_t(kChunkHeader + kAcidSize);
    if (end - 8 > off_t(UINT32_MAX)) {
      close(fd);
      return B_FILE_TOO_LARGE;
    }
    std::array<unsigned char, kChunkHeader + kAcidSize + 1> chunk{};
    unsigned char* data = chunk.data() + 1;
    std::memcpy(data, "acid", 4);
    PutLe32(data + 4, kAcidSize);
    data[8] = 0x04;   // flags: a loop, not a one-shot, that follows the song's tempo
    data[12] = 60;    // root note: middle C
    data[15] = 0x80;  // unknown, as loop software writes it
    PutLe32(data + 20, beats);
    data[24] = 4;  // meter denominator
    data[26] = 4;  // meter numerator
    PutLe32(data + 28, FloatBits(tempo));
    bool pad = at != layout.file_size;
    status = WriteAll(fd, pad ? chunk.data() : data, chunk.size() - (pad ? 0 : 1), layout.file_size);
    unsigned char riff_size[4];
    PutLe32(riff_size, uint32(end - 8));
    if (status == B_OK) status = WriteAll(fd, riff_size, 4, 4);
  }
  close(fd);
  return status;
}

}  // namespace platform
