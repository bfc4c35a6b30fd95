/*
 * Turns time codes into hh:mm:ss:ff text and compares them with tables of expected results, format
 * by format. One helper shows that a frame count and a label name the same frame; another adds or
 * subtracts two codes of one format. In the drop formats count and label drift apart, because some
 * numbers are skipped while no frame is lost, so the tables dwell on the edges of a minute, of ten
 * minutes and of the day. The 59.94 drop format is also held against a second conversion that
 * reaches the label another way. The tests share no state, and their order does not matter.
 */
#include "platform/media/TimeCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

namespace {

// The ends of int, for fields that could not be turned into seconds or frames within an int: kMax
// hours are already 3600 times too many seconds.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Fields as a caller passes them, before any normalising: they may be negative, beyond their
// range, or a number that the format skips.
struct Fields {
  int hours, minutes, seconds, frames;
};

BTimeCode Code(Fields f, timecode_type type) { return BTimeCode(f.hours, f.minutes, f.seconds, f.frames, type); }

// Codes are compared by what they show, so a failure prints both labels. Two digits are only the
// minimum width: a field out of range appears in full, and 64 bytes still hold four ints of eleven
// characters, three colons and the terminator.
std::string Text(const BTimeCode& code) {
  char text[64];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d:%02d", code.Hours(), code.Minutes(), code.Seconds(), code.Frames());
  return text;
}

// The frame count of a time code since midnight, as a frames field alone gives it.
BTimeCode Frame(int frame, timecode_type type) { return BTimeCode(0, 0, 0, frame, type); }

// One frame named three ways: its count since midnight, the fields of its label, and that label as
// text. Under B_TIMECODE_30_DROP_2 the count 1800 goes with 00:01:00:02, although the label's
// number is 1802.
struct FrameVector {
  int frame;
  Fields fields;
  const char* text;
};

// Takes each row in both directions: from the count to the label, then from the label's fields
// back to the same label, which must not be moved as if it were a skipped number. The failure text
// names the row, since one call covers a whole table.
void ExpectVectors(timecode_type type, std::initializer_list<FrameVector> vectors) {
  for (const FrameVector& v : vectors) {
    EXPECT_EQ(Text(Frame(v.frame, type)), v.text) << "frame " << v.frame;
    EXPECT_EQ(Text(Code(v.fields, type)), v.text) << v.text;
    // Matching text alone would not show that the fields and the count mean the same frame. Their
    // difference does: it is zero only if both lie at the same place in the day.
    EXPECT_EQ(Text(Code(v.fields, type) - Frame(v.frame, type)), "00:00:00:00") << v.text << " is not " << v.frame;
  }
}

// Numbers 0 and 1 are skipped at the start of each minute except every tenth. Minute 0 therefore
// has 1800 frames and the nine after it 1798 each, so ten minutes take 1800 + 9 × 1798 = 17982, an
// hour 6 × 17982 = 107892, and a day 2589408, whose last frame is 2589407.
TEST(TimeCodeTest, Drop2AgreesWithTheSmpteDropFrameVectors) {
  ExpectVectors(B_TIMECODE_30_DROP_2, {
                                          {0, {0, 0, 0, 0}, "00:00:00:00"},
                                          {29, {0, 0, 0, 29}, "00:00:00:29"},
                                          {30, {0, 0, 1, 0}, "00:00:01:00"},
                                          {1799, {0, 0, 59, 29}, "00:00:59:29"},
                                          {1800, {0, 1, 0, 2}, "00:01:00:02"},
                                          {1801, {0, 1, 0, 3}, "00:01:00:03"},
                                          {3597, {0, 1, 59, 29}, "00:01:59:29"},
                                          {3598, {0, 2, 0, 2}, "00:02:00:02"},
                                          {8992, {0, 5, 0, 2}, "00:05:00:02"},
                                          {17981, {0, 9, 59, 29}, "00:09:59:29"},
                                          {17982, {0, 10, 0, 0}, "00:10:00:00"},
                                          {17983, {0, 10, 0, 1}, "00:10:00:01"},
                                          {19781, {0, 10, 59, 29}, "00:10:59:29"},
                                          {19782, {0, 11, 0, 2}, "00:11:00:02"},
                                          {107891, {0, 59, 59, 29}, "00:59:59:29"},
                                          {107892, {1, 0, 0, 0}, "01:00:00:00"},
                                          {1078920, {10, 0, 0, 0}, "10:00:00:00"},
                                          {2589407, {23, 59, 59, 29}, "23:59:59:29"},
                                      });
}

// With numbers 0 to 3 skipped, a shortened minute has 1796 frames. Minute 2 starts at 1800 + 1796
// = 3596, ten minutes take 18000 - 36 = 17964, and the last frame of the day is 144 × 17964 - 1 =
// 2586815.
TEST(TimeCodeTest, Drop4SkipsFourNumbersByTheSameRule) {
  ExpectVectors(B_TIMECODE_30_DROP_4, {
                                          {1799, {0, 0, 59, 29}, "00:00:59:29"},
                                          {1800, {0, 1, 0, 4}, "00:01:00:04"},
                                          {3595, {0, 1, 59, 29}, "00:01:59:29"},
                                          {3596, {0, 2, 0, 4}, "00:02:00:04"},
                                          {17963, {0, 9, 59, 29}, "00:09:59:29"},
                                          {17964, {0, 10, 0, 0}, "00:10:00:00"},
                                          {107784, {1, 0, 0, 0}, "01:00:00:00"},
                                          {2586815, {23, 59, 59, 29}, "23:59:59:29"},
                                      });
}

// A label that does not exist moves forward to the first one that does: 00:01:00:00 and
// 00:01:00:01 both become 00:01:00:02. The other rows must stay as they are: a minute divisible by
// ten skips nothing, nor does any second but the first of a minute, nor does plain B_TIMECODE_30.
TEST(TimeCodeTest, ASkippedFrameNumberIsTheNextExistingFrame) {
  const struct {
    timecode_type type;
    Fields fields;
    const char* text;
  } cases[] = {
      {B_TIMECODE_30_DROP_2, {0, 1, 0, 0}, "00:01:00:02"},  {B_TIMECODE_30_DROP_2, {0, 1, 0, 1}, "00:01:00:02"},
      {B_TIMECODE_30_DROP_2, {5, 59, 0, 1}, "05:59:00:02"}, {B_TIMECODE_30_DROP_2, {0, 10, 0, 0}, "00:10:00:00"},
      {B_TIMECODE_30_DROP_2, {1, 0, 0, 1}, "01:00:00:01"},  {B_TIMECODE_30_DROP_2, {0, 1, 1, 0}, "00:01:01:00"},
      {B_TIMECODE_30_DROP_4, {0, 1, 0, 0}, "00:01:00:04"},  {B_TIMECODE_30_DROP_4, {0, 1, 0, 3}, "00:01:00:04"},
      {B_TIMECODE_30_DROP_4, {0, 20, 0, 2}, "00:20:00:02"}, {B_TIMECODE_30, {0, 1, 0, 0}, "00:01:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(Code(c.fields, c.type)), c.text) << c.type;
}

// Both operands are in the one format of the row. Any operation other than '+' is taken as a
// subtraction.
struct Arithmetic {
  timecode_type type;
  Fields left;
  char operation;
  Fields right;
  const char* result;
};

// Both sides are built from their fields first, so an operand with a skipped number would enter
// the sum already moved. The message prints the operands as the codes show them, not as the row
// spells them.
void ExpectArithmetic(std::initializer_list<Arithmetic> cases) {
  for (const Arithmetic& c : cases) {
    BTimeCode left = Code(c.left, c.type);
    BTimeCode right = Code(c.right, c.type);
    BTimeCode result = c.operation == '+' ? left + right : left - right;
    EXPECT_EQ(Text(result), c.result) << "format " << c.type << ": " << Text(left) << " " << c.operation << " "
                                      << Text(right);
  }
}

// Sums are sums of frames, not of labels. In B_TIMECODE_30_DROP_2 two half minutes are 900 + 900 =
// 1800 frames, which is 00:01:00:02. Twice 00:01:00:02 is 3600 frames; minute 2 starts at 3598
// with number 2, so the result is 00:02:00:04.
TEST(TimeCodeTest, SumsAndDifferencesCarryInEveryFormat) {
  ExpectArithmetic({
      {B_TIMECODE_18, {1, 2, 3, 4}, '+', {0, 0, 0, 1}, "01:02:03:05"},
      {B_TIMECODE_18, {0, 0, 59, 17}, '+', {0, 0, 0, 1}, "00:01:00:00"},
      {B_TIMECODE_18, {2, 30, 0, 0}, '-', {0, 45, 30, 9}, "01:44:29:09"},
      {B_TIMECODE_24, {1, 2, 3, 4}, '+', {0, 0, 0, 1}, "01:02:03:05"},
      {B_TIMECODE_24, {0, 59, 59, 23}, '+', {0, 0, 0, 1}, "01:00:00:00"},
      {B_TIMECODE_24, {1, 0, 0, 0}, '-', {0, 0, 0, 1}, "00:59:59:23"},
      {B_TIMECODE_25, {1, 2, 3, 4}, '+', {0, 0, 0, 1}, "01:02:03:05"},
      {B_TIMECODE_25, {0, 0, 0, 10}, '-', {0, 0, 0, 4}, "00:00:00:06"},
      {B_TIMECODE_25, {10, 20, 30, 24}, '+', {3, 45, 40, 2}, "14:06:11:01"},
      {B_TIMECODE_30, {1, 2, 3, 4}, '+', {0, 0, 0, 1}, "01:02:03:05"},
      {B_TIMECODE_30, {0, 0, 59, 29}, '+', {0, 0, 0, 1}, "00:01:00:00"},
      {B_TIMECODE_30, {0, 1, 0, 0}, '-', {0, 0, 0, 1}, "00:00:59:29"},
      {B_TIMECODE_30_DROP_2, {1, 2, 3, 4}, '+', {0, 0, 0, 1}, "01:02:03:05"},
      {B_TIMECODE_30_DROP_2, {0, 0, 30, 0}, '+', {0, 0, 30, 0}, "00:01:00:02"},
      {B_TIMECODE_30_DROP_2, {0, 1, 0, 2}, '+', {0, 1, 0, 2}, "00:02:00:04"},
      {B_TIMECODE_30_DROP_4, {1, 2, 3, 4}, '+', {0, 0, 0, 1}, "01:02:03:05"},
      {B_TIMECODE_30_DROP_4, {0, 3, 0, 4}, '-', {0, 1, 0, 4}, "00:01:59:26"},  // two minutes lost four numbers
      {B_TIMECODE_75, {1, 2, 3, 4}, '+', {0, 0, 0, 1}, "01:02:03:05"},
      {B_TIMECODE_75, {0, 0, 0, 74}, '+', {0, 0, 0, 1}, "00:00:01:00"},
      {B_TIMECODE_75, {0, 0, 1, 0}, '-', {0, 0, 0, 1}, "00:00:00:74"},
      {B_TIMECODE_100, {1, 2, 3, 4}, '+', {0, 0, 0, 1}, "01:02:03:05"},
      {B_TIMECODE_100, {0, 0, 0, 99}, '+', {0, 0, 0, 1}, "00:00:01:00"},
      {B_TIMECODE_100, {12, 0, 0, 50}, '-', {11, 59, 59, 51}, "00:00:00:99"},
  });
}

// Each carry by one frame is paired with the borrow that undoes it, so a skip applied in one
// direction only would show. Taking ten minutes from 00:19:00:02 gives exactly 00:09:00:02,
// because every ten-minute block has the same number of frames and the position within the block
// is kept.
TEST(TimeCodeTest, DropFrameCarriesAcrossMinutesAndTenMinutesBothWays) {
  ExpectArithmetic({
      {B_TIMECODE_30_DROP_2, {0, 0, 59, 29}, '+', {0, 0, 0, 1}, "00:01:00:02"},
      {B_TIMECODE_30_DROP_2, {0, 1, 0, 2}, '-', {0, 0, 0, 1}, "00:00:59:29"},
      {B_TIMECODE_30_DROP_2, {0, 9, 59, 29}, '+', {0, 0, 0, 1}, "00:10:00:00"},
      {B_TIMECODE_30_DROP_2, {0, 10, 0, 0}, '-', {0, 0, 0, 1}, "00:09:59:29"},
      {B_TIMECODE_30_DROP_2, {0, 10, 59, 29}, '+', {0, 0, 0, 1}, "00:11:00:02"},
      {B_TIMECODE_30_DROP_2, {0, 11, 0, 2}, '-', {0, 0, 0, 1}, "00:10:59:29"},
      {B_TIMECODE_30_DROP_2, {0, 59, 59, 29}, '+', {0, 0, 0, 1}, "01:00:00:00"},
      {B_TIMECODE_30_DROP_2, {1, 0, 0, 0}, '-', {0, 0, 0, 1}, "00:59:59:29"},
      {B_TIMECODE_30_DROP_2, {0, 0, 0, 0}, '+', {0, 10, 0, 0}, "00:10:00:00"},
      {B_TIMECODE_30_DROP_2, {0, 19, 0, 2}, '-', {0, 10, 0, 0}, "00:09:00:02"},
      {B_TIMECODE_30_DROP_4, {0, 0, 59, 29}, '+', {0, 0, 0, 1}, "00:01:00:04"},
      {B_TIMECODE_30_DROP_4, {0, 1, 0, 4}, '-', {0, 0, 0, 1}, "00:00:59:29"},
      {B_TIMECODE_30_DROP_4, {0, 9, 59, 29}, '+', {0, 0, 0, 1}, "00:10:00:00"},
      {B_TIMECODE_30_DROP_4, {0, 10, 0, 0}, '-', {0, 0, 0, 1}, "00:09:59:29"},
  });
}

// The wrap is by the format's own count of frames in a day. In B_TIMECODE_30_DROP_2 that is
// 2589408, so one frame before midnight is 2589407, or 23:59:59:29; wrapping by 24 × 3600 × 30
// frames would land elsewhere.
TEST(TimeCodeTest, ResultsWrapIntoTwentyFourHours) {
  ExpectArithmetic({
      {B_TIMECODE_25, {23, 59, 59, 24}, '+', {0, 0, 0, 1}, "00:00:00:00"},
      {B_TIMECODE_25, {12, 0, 0, 0}, '+', {13, 0, 0, 0}, "01:00:00:00"},
      {B_TIMECODE_25, {1, 0, 0, 0}, '-', {2, 0, 0, 0}, "23:00:00:00"},
      {B_TIMECODE_30, {0, 0, 0, 0}, '-', {0, 0, 0, 1}, "23:59:59:29"},
      {B_TIMECODE_30_DROP_2, {0, 0, 0, 0}, '-', {0, 0, 0, 1}, "23:59:59:29"},
      {B_TIMECODE_30_DROP_2, {23, 59, 59, 29}, '+', {0, 0, 0, 1}, "00:00:00:00"},
      {B_TIMECODE_30_DROP_4, {0, 0, 0, 0}, '-', {0, 0, 0, 1}, "23:59:59:29"},
      {B_TIMECODE_100, {0, 0, 0, 0}, '-', {23, 59, 59, 99}, "00:00:00:01"},
  });
}

// Excess and negative fields carry into their neighbours before the day wraps: 1 h - 30 min + 90 s
// + 50 frames at 25 is 00:31:32:00. In a drop format the frames field counts on from the minute's
// number 0, including the skipped ones, so minute 1 with 31 frames is 00:01:01:01 and not two
// frames later.
TEST(TimeCodeTest, FieldsOutsideTheirRangesAreNormalised) {
  const struct {
    timecode_type type;
    Fields fields;
    const char* text;
  } cases[] = {
      {B_TIMECODE_25, {0, 0, 75, 0}, "00:01:15:00"},          {B_TIMECODE_25, {0, 0, 0, 40}, "00:00:01:15"},
      {B_TIMECODE_25, {0, 90, 0, 0}, "01:30:00:00"},          {B_TIMECODE_25, {25, 0, 0, 0}, "01:00:00:00"},
      {B_TIMECODE_25, {48, 0, 0, 0}, "00:00:00:00"},          {B_TIMECODE_25, {0, 0, 0, -1}, "23:59:59:24"},
      {B_TIMECODE_25, {0, 0, -1, 0}, "23:59:59:00"},          {B_TIMECODE_25, {0, -1, 0, 0}, "23:59:00:00"},
      {B_TIMECODE_25, {-1, 0, 0, 0}, "23:00:00:00"},          {B_TIMECODE_25, {1, -30, 90, 50}, "00:31:32:00"},
      {B_TIMECODE_30_DROP_2, {0, 0, 0, 1800}, "00:01:00:02"}, {B_TIMECODE_30_DROP_2, {0, 0, 59, 30}, "00:01:00:02"},
      {B_TIMECODE_30_DROP_2, {0, 1, 0, -1}, "00:00:59:29"},   {B_TIMECODE_30_DROP_2, {0, 0, 75, 0}, "00:01:15:00"},
      {B_TIMECODE_30_DROP_2, {0, 1, 0, 31}, "00:01:01:01"},   {B_TIMECODE_30_DROP_2, {0, 0, 0, -1}, "23:59:59:29"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Text(Code(c.fields, c.type)), c.text) << c.type << ": " << c.fields.hours << " " << c.fields.minutes
                                                    << " " << c.fields.seconds << " " << c.fields.frames;
}

// The first three results are plain remainders: 2147483647 hours leave 7 after whole days, and
// -2147483648 leave 16, as the remainder must not be negative. At 100 frames a second a day has
// 8640000 frames, and kMax leaves 4763647 of them, which is 13:13:56:47.
TEST(TimeCodeTest, ExtremeFieldsStayDefinedAndInRange) {
  EXPECT_EQ(Text(Code({kMax, 0, 0, 0}, B_TIMECODE_25)), "07:00:00:00");
  EXPECT_EQ(Text(Code({kMin, 0, 0, 0}, B_TIMECODE_25)), "16:00:00:00");
  EXPECT_EQ(Text(Code({0, 0, 0, kMax}, B_TIMECODE_100)), "13:13:56:47");
  const timecode_type types[] = {B_TIMECODE_18,        B_TIMECODE_24,           B_TIMECODE_25, B_TIMECODE_30,
                                 B_TIMECODE_30_DROP_2, B_TIMECODE_30_DROP_4,    B_TIMECODE_75, B_TIMECODE_100,
                                 B_TIMECODE_23_976,    B_TIMECODE_29_97,        B_TIMECODE_48, B_TIMECODE_50,
                                 B_TIMECODE_59_94,     B_TIMECODE_59_94_DROP_4, B_TIMECODE_60};
  // How many frame numbers a second has in each format, in the order of types; an entry added to
  // one array needs its partner in the other. The fractional rates count up to the next whole
  // number: 24 for 23.976, 30 for 29.97, 60 for 59.94.
  const int rates[] = {18, 24, 25, 30, 30, 30, 75, 100, 24, 30, 48, 50, 60, 60, 60};
  for (size_t i = 0; i < std::size(types); ++i) {
    for (int value : {kMax, kMin}) {
      BTimeCode all = Code({value, value, value, value}, types[i]);
      // The results of arithmetic are checked as well as the code itself, and the last operand
      // mixes both extremes so that the difference is not trivially zero.
      for (const BTimeCode& code : {all, all + all, all - all, all - Code({kMin, kMax, kMin, kMax}, types[i])}) {
        EXPECT_TRUE(code.Hours() >= 0 && code.Hours() < 24) << Text(code);
        EXPECT_TRUE(code.Minutes() >= 0 && code.Minutes() < 60) << Text(code);
        EXPECT_TRUE(code.Seconds() >= 0 && code.Seconds() < 60) << Text(code);
        EXPECT_TRUE(code.Frames() >= 0 && code.Frames() < rates[i]) << Text(code);
      }
      EXPECT_EQ(Text(all - all), "00:00:00:00");
    }
  }
}

// A frame counts once it has fully begun, so times round down: 39999 µs at 25 is still frame 0.
// Rounding down also holds below zero, where -1 µs is the last frame of the day before. A minute
// of real time in B_TIMECODE_30_DROP_2 holds 60 × 30000 / 1001 = 1798.2 frames, hence 00:00:59:28.
TEST(TimeCodeTest, MicrosecondsCountFramesAtTheFormatsRate) {
  const struct {
    bigtime_t microseconds;
    timecode_type type;
    const char* text;
  } cases[] = {
      {0, B_TIMECODE_25, "00:00:00:00"},
      {39999, B_TIMECODE_25, "00:00:00:00"},
      {40000, B_TIMECODE_25, "00:00:00:01"},
      {1000000, B_TIMECODE_25, "00:00:01:00"},
      {-1, B_TIMECODE_30, "23:59:59:29"},
      {90000000000, B_TIMECODE_24, "01:00:00:00"},  // a day and an hour
      {600000000, B_TIMECODE_30_DROP_2, "00:10:00:00"},
      {3600000000, B_TIMECODE_30_DROP_2, "01:00:00:00"},
      {60000000, B_TIMECODE_30_DROP_2, "00:00:59:28"},  // 29.97 frames a second
      {3603600000, B_TIMECODE_29_97, "01:00:00:00"},
      {3603599999, B_TIMECODE_29_97, "00:59:59:29"},
      {1001000, B_TIMECODE_23_976, "00:00:01:00"},
      {3599996400, B_TIMECODE_59_94_DROP_4, "01:00:00:00"},
      {1000000, B_TIMECODE_48, "00:00:01:00"},
      {20000, B_TIMECODE_50, "00:00:00:01"},
      {16666, B_TIMECODE_60, "00:00:00:00"},
      {16667, B_TIMECODE_60, "00:00:00:01"},
      {-1, B_TIMECODE_59_94, "23:59:59:59"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(BTimeCode(c.microseconds, c.type)), c.text) << c.microseconds;
  // Multiplying these times by a frame rate does not fit in 64 bits, so the hour must come out in
  // range without such a product.
  for (bigtime_t extreme : {std::numeric_limits<bigtime_t>::max(), std::numeric_limits<bigtime_t>::min()}) {
    BTimeCode code(extreme, B_TIMECODE_100);
    EXPECT_TRUE(code.Hours() >= 0 && code.Hours() < 24) << Text(code);
  }
}

// 59.94 drop-frame as SMPTE 12M numbers it, by the usual frame-to-label conversion, which works
// from the length of a ten-minute block rather than minute by minute.
std::string SmpteDropFrameLabel(int64 frame) {
  // These work out at 3596 frames for a shortened minute and 35964 for ten minutes.
  constexpr int64 kDrop = 4, kRate = 60, kPerMinute = 60 * kRate - kDrop, kPerTen = 10 * 60 * kRate - 9 * kDrop;
  const int64 tens = frame / kPerTen, rest = frame % kPerTen;
  // Adds back the skipped numbers, after which plain division by the whole rate gives the fields.
  // Taking kDrop from rest allows for the full first minute of a block: frame 3599 gives 3595 /
  // 3596 = 0 skips, while 3600 gives 1, so it becomes number 3604, or 00:01:00:04.
  frame += 9 * kDrop * tens + (rest > kDrop ? kDrop * ((rest - kDrop) / kPerMinute) : 0);
  char text[64];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d:%02d", int(frame / (kRate * 3600) % 24),
                int(frame / (kRate * 60) % 60), int(frame / kRate % 60), int(frame % kRate));
  return text;
}

TEST(TimeCodeTest, Drop59AgreesWithTheSmpteConversionThroughoutTheDay) {
  const int64 per_day = 24 * 6 * (10 * 60 * 60 - 9 * 4);
  // A failed ASSERT leaves only this lambda, so the loops go on to the next frame. The second
  // check builds a code from the label's fields and requires the same frame again.
  auto check = [](int64 frame) {
    const std::string label = SmpteDropFrameLabel(frame);
    BTimeCode code = Frame(int(frame), B_TIMECODE_59_94_DROP_4);
    ASSERT_EQ(Text(code), label) << "frame " << frame;
    ASSERT_EQ(Text(Code({code.Hours(), code.Minutes(), code.Seconds(), code.Frames()}, B_TIMECODE_59_94_DROP_4) - code),
              "00:00:00:00")
        << label;
  };
  for (int64 frame = 0; frame < 2 * 36000 + 10; ++frame) check(frame);  // every frame of the first twenty minutes
  // 997 is prime and divides neither 3596 nor 35964, so the samples fall at shifting places within
  // the minutes and ten-minute blocks.
  for (int64 frame = 0; frame < per_day; frame += 997) check(frame);
  for (int64 minute = 0; minute < 24 * 60; ++minute)
    for (int64 offset = -3; offset <= 3; ++offset)
      check(std::clamp<int64>(minute * 3596 + minute / 10 * 4 + offset, 0, per_day - 1));
}

// Fixed numbers, independent of the conversion above: one full minute and nine short ones make
// 3600 + 9 × 3596 = 35964 frames, six such blocks 215784, and a day 5178816.
TEST(TimeCodeTest, Drop59SkipsFourNumbersAMinuteButEveryTenth) {
  ExpectVectors(B_TIMECODE_59_94_DROP_4, {
                                             {3599, {0, 0, 59, 59}, "00:00:59:59"},
                                             {3600, {0, 1, 0, 4}, "00:01:00:04"},
                                             {35963, {0, 9, 59, 59}, "00:09:59:59"},
                                             {35964, {0, 10, 0, 0}, "00:10:00:00"},
                                             {39564, {0, 11, 0, 4}, "00:11:00:04"},
                                             {215784, {1, 0, 0, 0}, "01:00:00:00"},  // the published hour
                                             {5178815, {23, 59, 59, 59}, "23:59:59:59"},
                                         });
}

// Numbering follows the whole rate even where the real one is fractional, so 23.976 carries after
// number 23. The rows in B_TIMECODE_59_94_DROP_4 are the contrast: the step that gives 00:01:00:00
// in B_TIMECODE_59_94 gives 00:01:00:04 there.
TEST(TimeCodeTest, TheNonDropRatesCountEveryNumber) {
  ExpectArithmetic({
      {B_TIMECODE_23_976, {0, 0, 59, 23}, '+', {0, 0, 0, 1}, "00:01:00:00"},
      {B_TIMECODE_29_97, {0, 0, 59, 29}, '+', {0, 0, 0, 1}, "00:01:00:00"},
      {B_TIMECODE_29_97, {0, 10, 0, 0}, '-', {0, 0, 0, 1}, "00:09:59:29"},
      {B_TIMECODE_48, {0, 0, 0, 47}, '+', {0, 0, 0, 1}, "00:00:01:00"},
      {B_TIMECODE_50, {0, 0, 0, 49}, '+', {0, 0, 0, 1}, "00:00:01:00"},
      {B_TIMECODE_59_94, {0, 0, 59, 59}, '+', {0, 0, 0, 1}, "00:01:00:00"},
      {B_TIMECODE_60, {23, 59, 59, 59}, '+', {0, 0, 0, 1}, "00:00:00:00"},
      {B_TIMECODE_59_94_DROP_4, {0, 0, 59, 59}, '+', {0, 0, 0, 1}, "00:01:00:04"},
      {B_TIMECODE_59_94_DROP_4, {0, 1, 0, 4}, '-', {0, 0, 0, 1}, "00:00:59:59"},
      {B_TIMECODE_59_94_DROP_4, {0, 9, 59, 59}, '+', {0, 0, 0, 1}, "00:10:00:00"},
  });
}

// The real time of a frame is its number over the real rate: frames × 1001 / 30000 seconds at
// 29.97, rounded to the millisecond.
TEST(TimeCodeTest, RealTimeIsExactForTheThousandAndOneRates) {
  // The conversion has to start from the frame count, not from the label: an hour is 3603600 ms in
  // B_TIMECODE_29_97 but 3599996 ms in B_TIMECODE_30_DROP_2. B_TIMECODE_30_DROP_4 does not use the
  // 1001 rate: its 17964 frames must last 600000 ms, where 1001 / 30000 would make them 599399.
  const struct {
    timecode_type type;
    Fields fields;
    int64 milliseconds;
  } cases[] = {
      {B_TIMECODE_29_97, {1, 0, 0, 0}, 3603600},         // 108000 frames
      {B_TIMECODE_23_976, {1, 0, 0, 0}, 3603600},        // 86400 frames
      {B_TIMECODE_59_94, {1, 0, 0, 0}, 3603600},         // 216000 frames
      {B_TIMECODE_30_DROP_2, {1, 0, 0, 0}, 3599996},     // 107892 × 1001 / 30000 = 3599.9964 s
      {B_TIMECODE_59_94_DROP_4, {1, 0, 0, 0}, 3599996},  // 215784 × 1001 / 60000
      {B_TIMECODE_30_DROP_2, {0, 10, 0, 0}, 599999},     // 17982 frames are 599.9994 s
      {B_TIMECODE_29_97, {0, 0, 0, 1}, 33},              // 33.366... ms
      {B_TIMECODE_29_97, {0, 0, 0, 2}, 67},              // 66.733... ms
      {B_TIMECODE_23_976, {0, 0, 0, 1}, 42},             // 41.708... ms
      {B_TIMECODE_59_94, {0, 0, 0, 1}, 17},              // 16.683... ms
      {B_TIMECODE_29_97, {23, 59, 59, 29}, 86486400 - 33},
      {B_TIMECODE_25, {1, 2, 3, 4}, 3723160},
      {B_TIMECODE_30, {0, 0, 0, 1}, 33},
      {B_TIMECODE_48, {0, 0, 0, 3}, 63},  // 62.5 rounds up
      {B_TIMECODE_60, {0, 0, 1, 30}, 1500},
      {B_TIMECODE_75, {0, 0, 0, 74}, 987},
      {B_TIMECODE_30_DROP_4, {0, 10, 0, 0}, 600000},  // its numbers keep step with the clock
  };
  for (const auto& c : cases)
    EXPECT_EQ(Code(c.fields, c.type).Milliseconds(), c.milliseconds)
        << c.type << ": " << c.fields.hours << ":" << c.fields.minutes << ":" << c.fields.seconds << ":"
        << c.fields.frames;
}

// The right operand gives its numbers, not its duration, and the result has the left format. 29
// frames read at 25 are 1 second and 4 frames, hence 00:00:02:04. The other way round, one second
// is 30 frames, and 29 - 30 wraps to the last frame of the day.
TEST(TimeCodeTest, AnOperandOfAnotherFormatIsReadByItsFieldsInTheLeftFormat) {
  BTimeCode pal(0, 0, 1, 0, B_TIMECODE_25);
  BTimeCode ntsc(0, 0, 0, 29, B_TIMECODE_30);
  EXPECT_EQ(Text(pal + ntsc), "00:00:02:04");
  EXPECT_EQ(Text(ntsc - pal), "23:59:59:29");
  EXPECT_EQ(Text(ntsc - BTimeCode(0, 0, 0, 1, B_TIMECODE_30_DROP_2)), "00:00:00:28");
}

}  // namespace
