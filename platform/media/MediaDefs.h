#pragma once

#include "platform/support/SupportDefs.h"

enum media_type : int32 {
  B_MEDIA_UNKNOWN_TYPE = 0,
  B_MEDIA_RAW_AUDIO = 1,
  B_MEDIA_ENCODED_AUDIO = 10,
};

enum : uint32 {
  B_MEDIA_BIG_ENDIAN = 1,
  B_MEDIA_LITTLE_ENDIAN = 2,
};

struct media_raw_audio_format {
  float frame_rate = 0;
  uint32 channel_count = 0;
  // B_MEDIA_BIG_ENDIAN or B_MEDIA_LITTLE_ENDIAN; 0 for one-byte samples, which have no order.
  uint32 byte_order = 0;
};

struct media_encoded_audio_format {
  // What decoding gives.
  media_raw_audio_format output;
  // Bits per second.
  float bit_rate = 0;
};

// A track's format: u.raw_audio is filled for B_MEDIA_RAW_AUDIO, u.encoded_audio for
// B_MEDIA_ENCODED_AUDIO.
struct media_format {
  media_type type = B_MEDIA_UNKNOWN_TYPE;
  struct {
    media_raw_audio_format raw_audio;
    media_encoded_audio_format encoded_audio;
  } u;
};

struct media_file_format {
  // The container and its coding, for example "WAV 16-bit PCM" or "Ogg Vorbis".
  char pretty_name[64] = {};
};
