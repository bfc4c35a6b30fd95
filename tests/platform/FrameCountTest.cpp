// The counting behind the probe: checked arithmetic, and the frames that packets state.
#include "platform/media/FrameCount.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/media/Ac3Frames.h"
#include "platform/media/PacketFrames.h"

namespace {

using platform::AddFrames;
using platform::FramesOfTicks;
using platform::MicrosecondsOfFrames;

constexpr int64 kMax = std::numeric_limits<int64>::max();
constexpr int64 kMin = std::numeric_limits<int64>::min();

TEST(FrameCountTest, TicksBecomeFramesOrNoneWhenNoFileCouldHoldThem) {
  const struct {
    int64 ticks, num, den, rate;
    std::optional<int64> frames;
  } cases[] = {
      {2000, 1, 1000, 48000, 96000},
      {21, 1, 1000, 44100, 926},  // 926.1 rounded
      {88200, 1, 44100, 44100, 88200},
      {0, 1, 1000, 48000, 0},
      {kMax, 1, 1000, 48000, std::nullopt},
      {int64(1) << 62, 1, 1000, 48000, std::nullopt},
      {-1, 1, 1000, 48000, std::nullopt},
      {kMin, 1, 1000, 48000, std::nullopt},
      {100, 0, 1000, 48000, std::nullopt},
      {100, 1, 0, 48000, std::nullopt},
      {100, 1, -1000, 48000, std::nullopt},
      {100, 1, 1000, 0, std::nullopt},
      {kMax, 1, kMax, 1, 1},
      {100, kMax, 1, 48000, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FramesOfTicks(c.ticks, c.num, c.den, c.rate), c.frames) << c.ticks << " x " << c.num << "/" << c.den;
}

TEST(FrameCountTest, SumsAndDurationsThatLeave63BitsAreNone) {
  EXPECT_EQ(AddFrames(5, kMax), std::nullopt);
  EXPECT_EQ(AddFrames(kMax - 5, 5), kMax);
  EXPECT_EQ(AddFrames(10, -20), -10);
  EXPECT_EQ(AddFrames(kMin, -1), std::nullopt);
  EXPECT_EQ(MicrosecondsOfFrames(96000, 48000), 2000000);
  EXPECT_EQ(MicrosecondsOfFrames(1, 44100), 23);
  EXPECT_EQ(MicrosecondsOfFrames(kMax, 48000), std::nullopt);
  EXPECT_EQ(MicrosecondsOfFrames(-1, 48000), std::nullopt);
  EXPECT_EQ(MicrosecondsOfFrames(100, 0), std::nullopt);
}

int64 Opus(std::string bytes) {
  return platform::FramesInOpusPacket(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(PacketFramesTest, AnOpusPacketsLengthFollowsItsTableOfContents) {
  const struct {
    std::string packet;
    int64 frames;
  } cases[] = {
      {std::string("\xFC", 1), 960},       // CELT 20 ms, one frame
      {std::string("\xFD", 1), 1920},      // two frames
      {std::string("\xFF\x03", 2), 2880},  // code 3, three frames
      {std::string("\x00", 1), 480},       // SILK 10 ms
      {std::string("\x18", 1), 2880},      // SILK 60 ms
      {std::string("\x60", 1), 480},       // hybrid 10 ms
      {std::string("\x83\x30", 2), 5760},  // 48 frames of 2.5 ms: the most a packet holds
      {std::string("\x1B\x03", 2), 0},     // three 60 ms frames: more than a packet may hold
      {std::string("\xFF", 1), 0},         // code 3 without its count
      {std::string(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Opus(c.packet), c.frames) << testing::PrintToString(c.packet);
}

int64 Flac(std::string bytes) {
  return platform::FramesInFlacFrame(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(PacketFramesTest, AFlacFramesBlockSizeIsReadFromItsHeader) {
  EXPECT_EQ(Flac(std::string("\xFF\xF8\xC9\x18\x00", 5)), 4096);
  EXPECT_EQ(Flac(std::string("\xFF\xF8\x19\x18\x00", 5)), 192);
  EXPECT_EQ(Flac(std::string("\xFF\xF8\x59\x18\x00", 5)), 4608);
  // Stated after the frame number: one byte, or two.
  EXPECT_EQ(Flac(std::string("\xFF\xF8\x69\x18\x00\x1F", 6)), 32);
  EXPECT_EQ(Flac(std::string("\xFF\xF9\x79\x18\xC2\x80\xFF\xFE", 8)), 65535);
  // Cut short, a bad frame number, no sync or a reserved size.
  EXPECT_EQ(Flac(std::string("\xFF\xF8\x79\x18\x00\xFF", 6)), 0);
  EXPECT_EQ(Flac(std::string("\xFF\xF8\x69\x18\x80\x1F", 6)), 0);
  EXPECT_EQ(Flac(std::string("\xFF\x00\xC9\x18\x00", 5)), 0);
  EXPECT_EQ(Flac(std::string("\xFF\xF8\x09\x18\x00", 5)), 0);
}

TEST(PacketFramesTest, AnAlacFrameStatesItsLengthOnlyWhenShort) {
  // A channel pair with the flag of a stated length and 1792 frames.
  const uint8_t shorter[] = {0x20, 0x00, 0x10, 0x00, 0x00, 0x0E, 0x00, 0x00};
  EXPECT_EQ(platform::FramesStatedInAlacFrame(shorter, sizeof shorter), 1792);
  const uint8_t full[] = {0x20, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00};
  EXPECT_EQ(platform::FramesStatedInAlacFrame(full, sizeof full), 0);
  EXPECT_EQ(platform::FramesStatedInAlacFrame(shorter, 4), 0);
}

TEST(Ac3FramesTest, AChainOfSyncFramesIsAc3AndNoiseIsNot) {
  // 48 kHz frames of 64 words (code 0), and E-AC-3 frames of 256 words.
  std::string ac3;
  for (int i = 0; i < 5; ++i) ac3 += std::string("\x0B\x77\x00\x00\x00\x40", 6) + std::string(122, '\x11');
  std::string eac3;
  for (int i = 0; i < 5; ++i) eac3 += std::string("\x0B\x77\x00\xFF\x00\x80", 6) + std::string(506, '\x22');
  auto starts = [](const std::string& bytes, bool whole) {
    return platform::StartsWithAc3Frames(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), whole);
  };
  EXPECT_TRUE(starts(ac3, false));
  EXPECT_TRUE(starts(eac3, false));
  // Two frames that are the whole file; but not a frame cut short, nor one broken chain.
  EXPECT_TRUE(starts(ac3.substr(0, 256), true));
  EXPECT_FALSE(starts(ac3.substr(0, 200), true));
  std::string broken = ac3;
  broken[128] = 0;
  EXPECT_FALSE(starts(broken, false));
  EXPECT_FALSE(starts(std::string(4096, '\0'), true));
  EXPECT_FALSE(starts("", true));
}

}  // namespace
