// Any bytes in a file, read and given a tempo as a WAV file's acid chunk: the chunk writer must
// refuse what is no RIFF WAVE file without changing it, and what it writes must read back.
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/storage/AcidChunk.h"

namespace {

std::string path;

std::string Contents() {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (path.empty()) {
    char pattern[] = "/tmp/tempori-acid-XXXXXX";
    int fd = mkstemp(pattern);
    FUZZ_CHECK(fd >= 0);
    close(fd);
    path = pattern;
    atexit([] { unlink(path.c_str()); });
  }
  std::string input(reinterpret_cast<const char*>(data), size);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << input;

  float tempo = 0;
  status_t read = platform::ReadAcidTempo(path, &tempo);
  status_t written = platform::WriteAcidTempo(path, 120.5f, 32);
  if (written != B_OK) {
    FUZZ_CHECK(Contents() == input);
    FUZZ_CHECK(read != B_OK);
    return 0;
  }
  FUZZ_CHECK(platform::ReadAcidTempo(path, &tempo) == B_OK && tempo == 120.5f);
  std::string result = Contents();
  // Only the chunk is added, or changed in place, and the RIFF size covers the whole file.
  FUZZ_CHECK(result.size() == input.size() || result.size() == input.size() + 32 || result.size() == input.size() + 33);
  uint32_t riff = uint32_t(uint8_t(result[4])) | uint32_t(uint8_t(result[5])) << 8 |
                  uint32_t(uint8_t(result[6])) << 16 | uint32_t(uint8_t(result[7])) << 24;
  FUZZ_CHECK(result.size() == input.size() || riff == result.size() - 8);
  return 0;
}
