#pragma once

#include <string>

struct AVCodecParameters;
struct AVInputFormat;

namespace platform {

// The name a user sees for a file: its container and, where that differs, its coding, such as
// "WAV 24-bit PCM", "AIFF-C 16-bit PCM", "Ogg Opus", "MPEG-4 AAC" or "FLAC".
std::string DescriptiveName(const AVInputFormat* container, const AVCodecParameters* codec);

}  // namespace platform
