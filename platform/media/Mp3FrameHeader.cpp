/*
 * Unpacks the 32 bits of an MP3 frame header into rates, sizes and offsets, by shifts, masks and
 * table look-ups. It reads no further than the header, so a match does not prove that a frame is
 * there.
 */
#include "platform/media/Mp3FrameHeader.h"

#include "platform/media/FileBytes.h"

namespace platform {

std::optional<Mp3FrameHeader> ParseMp3FrameHeader(const uint8_t* bytes) {
  const uint32 word = BigEndian32(bytes);
  const uint32 version = word >> 19 & 3;  // 0: MPEG 2.5, 2: MPEG 2, 3: MPEG 1
  const uint32 layer = word >> 17 & 3;    // 1: Layer III
  const uint32 rate_index = word >> 10 & 3;
  const uint32 bit_rate_index = word >> 12 & 15;
  // Reserved values and the free-format index 0 are turned away here, which also keeps the table
  // look-ups below in range.
  if ((word & 0xFFE00000) != 0xFFE00000 || version == 1 || layer != 1 || rate_index == 3 || bit_rate_index == 0 ||
      bit_rate_index == 15)
    return std::nullopt;
  static constexpr int kMpeg1Rates[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
  static constexpr int kMpeg2Rates[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
  static constexpr int kSampleRates[] = {44100, 48000, 32000};
  const bool mpeg1 = version == 3;
  // Index 0 gives 44100 Hz for MPEG 1, 22050 for MPEG 2 and 11025 for MPEG 2.5.
  const int64 rate = kSampleRates[rate_index] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
  const int* bit_rates = mpeg1 ? kMpeg1Rates : kMpeg2Rates;
  Mp3FrameHeader header;
  header.word = word;
  header.stream = word & 0xFFFE0C00;
  header.mono = (word >> 6 & 3) == 3;
  header.rate = rate;
  header.bit_rate = int64(bit_rates[bit_rate_index]) * 1000;
  header.frames = mpeg1 ? 1152 : 576;
  // At 128 kbit/s and 44100 Hz, 144 * 128000 / 44100 rounds down to 417 bytes, or 418 with
  // padding.
  header.unpadded = header.frames / 8 * header.bit_rate / rate;
  header.size = header.unpadded + (word >> 9 & 1);
  header.side_info = mpeg1 ? (header.mono ? 17 : 32) : (header.mono ? 9 : 17);
  return header;
}

}  // namespace platform
