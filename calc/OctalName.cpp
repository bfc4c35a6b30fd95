/*
 * Converts program numbers to names and back, writing each octal digit one higher, as 1 to 8.
 */
#include "calc/OctalName.h"

#include <cstring>

namespace calc {

std::string Int2Oct(std::int32_t program) {
  if (program < 0 || program > 127) return "";
  return {program < 64 ? 'A' : 'B', ' ', char('1' + program % 64 / 8), char('1' + program % 8)};
}

std::int32_t Oct2Int(const char* text) {
  const size_t length = text != nullptr ? std::strlen(text) : 0;
  auto digit = [&](size_t from_end) {
    // The signed cast makes a byte above 127 give the same negative digit whatever plain char's
    // signedness.
    signed char c = length >= from_end ? static_cast<signed char>(text[length - from_end]) : '1';
    return std::int32_t(c - '1');
  };
  const bool bank_b = length > 0 && (text[0] == 'B' || text[0] == 'b');
  return 8 * digit(2) + digit(1) + (bank_b ? 64 : 0);
}

}  // namespace calc
