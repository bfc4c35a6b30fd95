/*
 * Gives the platform layer its fixed-width integer names, its status codes and its four-character
 * message codes. Success is 0 and every failure is negative, so a status can be compared with B_OK
 * alone.
 */
#pragma once

#include <cstdint>

using int8 = int8_t;
using uint8 = uint8_t;
using uchar = unsigned char;
using int16 = int16_t;
using uint16 = uint16_t;
using int32 = int32_t;
using uint32 = uint32_t;
using int64 = int64_t;
using uint64 = uint64_t;
using status_t = int32;
using bigtime_t = int64;

// Each value must stay distinct: StatusText switches on them, and two equal case labels do not
// compile.
enum : status_t {
  B_OK = 0,
  B_ERROR = -1,
  B_BAD_VALUE = -2,
  B_BAD_INDEX = -3,
  B_NAME_NOT_FOUND = -4,
  B_BAD_PORT_ID = -5,
  B_NO_INIT = -6,
  B_BAD_TYPE = -7,
  B_ENTRY_NOT_FOUND = -8,
  B_PERMISSION_DENIED = -9,
  B_NOT_SUPPORTED = -10,
  B_DEVICE_FULL = -11,
  B_IO_ERROR = -12,
  B_MEDIA_NO_HANDLER = -13,
  B_NO_MEMORY = -14,
  B_LINK_LIMIT = -15,
  B_CANCELED = -16,
  B_BUSY = -17,
  B_READ_ONLY_DEVICE = -18,
  B_FILE_TOO_LARGE = -19,
  B_NOT_ALLOWED = -20,
  B_MISMATCHED_VALUES = -21,
  B_NO_TEMPO_TAG = -22,
  B_FILE_IN_USE = -23,
  B_OTHER_LINKS = -24,
  B_OWNER_NOT_KEPT = -25,
  B_TAGS_WOULD_CHANGE = -26,
  B_RF64_FILE = -27,
  B_WAV_OVER_4GB = -28,
  B_OLD_ID3_VERSION = -29,
  B_NAME_TOO_LONG = -30,
  B_SIZE_LIMIT = -31,
  B_STICKY_FOLDER = -32,
  B_DAMAGED_CHUNKS = -33,
};

using type_code = uint32;

// A four-character message code, first character in the most significant byte.
constexpr uint32 FourCC(const char (&code)[5]) {
  // The cast to uint8 comes first so that a character above 127 is not sign-extended over the
  // others. "FLOT" gives 0x464C4F54.
  return (uint32(uint8(code[0])) << 24) | (uint32(uint8(code[1])) << 16) | (uint32(uint8(code[2])) << 8) |
         uint32(uint8(code[3]));
}
