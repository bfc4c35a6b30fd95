#pragma once

#include <optional>

#include "platform/support/SupportDefs.h"

struct AVFormatContext;
struct AVStream;

namespace platform {

// What a file's own headers say about the length of its one audio stream, so that it need not
// be read to its end: each only where the header agrees with the file, so that it is what a
// count of the file's packets gives.
struct HeaderLengths {
  std::optional<int64> frames;
  // The bytes of all its packets.
  std::optional<int64> bytes;
};

HeaderLengths LengthsFromHeaders(int fd, const AVFormatContext* context, const AVStream* stream);

}  // namespace platform
