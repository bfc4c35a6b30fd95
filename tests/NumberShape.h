#pragma once

#include <cctype>
#include <string_view>

#include "calc/NumberText.h"

// A number as the program writes one: an optional minus sign, digits, and optionally a point
// with digits after it. Nothing else: no spaces, no exponent, no hexadecimal, no "inf" or "nan".
inline bool IsNumberText(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  auto digits = [&text] {
    size_t count = 0;
    while (count < text.size() && std::isdigit(static_cast<unsigned char>(text[count]))) ++count;
    text.remove_prefix(count);
    return count;
  };
  if (digits() == 0) return false;
  if (!text.empty() && text.front() == '.') {
    text.remove_prefix(1);
    if (digits() == 0) return false;
  }
  return text.empty();
}

// What a field that shows a result may hold: such a number or the no-finite-value text.
inline bool IsNumberOrNoValue(std::string_view text) { return text == calc::kNoValueText || IsNumberText(text); }
