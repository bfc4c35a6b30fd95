/*
 * Turns a field's text into a bank number or nothing.
 */
#include "calc/BankSelect.h"

#include <cctype>

#include "calc/NumberText.h"

namespace calc {

std::optional<unsigned char> BankValue(const char* text) {
  while (*text == ' ' || *text == '\t') ++text;
  // A sign is no digit, so "-5" and "+5" both give none.
  if (!std::isdigit(static_cast<unsigned char>(*text))) return std::nullopt;
  const std::int32_t value = ReadInteger(text);
  if (value > 127) return std::nullopt;
  return static_cast<unsigned char>(value);
}

}  // namespace calc
