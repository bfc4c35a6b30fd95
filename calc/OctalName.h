#pragma once

#include <cstdint>
#include <string>

namespace calc {

// The bank-and-patch name of a program number 0 to 127: "A 11" for 0, "B 23" for 74, "B 88"
// for 127. Any other number has none and gives "".
std::string Int2Oct(std::int32_t program);

// The zero-based program number an octal name stands for. Only the first character (bank B
// when it is "B" or "b", else A) and the last two (group and patch digit) count, unchecked, so
// "A 19" gives 8 and "B 99" gives 136. In a text shorter than two characters a digit that
// would lie before its start reads as "1": "5" gives 4, "" gives 0.
std::int32_t Oct2Int(const char* text);

}  // namespace calc
