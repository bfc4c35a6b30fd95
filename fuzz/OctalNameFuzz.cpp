// A bank-and-patch name as typed into the octal field of Patch Change Calc.
#include <cstring>

#include "calc/OctalName.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::Lines<1>(data, size)[0];
  const std::int32_t program = calc::Oct2Int(text.c_str());

  // Worked out again from the characters the name is read by.
  const size_t length = std::strlen(text.c_str());
  auto digit = [&](size_t from_end) {
    return length >= from_end ? std::int32_t(static_cast<signed char>(text[length - from_end])) - '1' : 0;
  };
  const bool bank_b = length > 0 && (text[0] == 'B' || text[0] == 'b');
  FUZZ_CHECK(program == 8 * digit(2) + digit(1) + (bank_b ? 64 : 0));

  // A program number has a name exactly when it is one, and the name reads back as it.
  const std::string name = calc::Int2Oct(program);
  FUZZ_CHECK(name.empty() == (program < 0 || program > 127));
  if (!name.empty()) FUZZ_CHECK(calc::Oct2Int(name.c_str()) == program);
  return 0;
}
