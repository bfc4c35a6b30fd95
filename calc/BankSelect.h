#pragma once

#include <optional>

namespace calc {

// The value of a bank-select field: a number 0 to 127 at the start of its text (after blanks),
// or none to send, for an empty field, a text that starts with no digit, or a number beyond.
std::optional<unsigned char> BankValue(const char* text);

}  // namespace calc
