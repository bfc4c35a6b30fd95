#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// Ends the run on a broken invariant; libFuzzer then keeps the input that broke it.
#define FUZZ_CHECK(condition) ((condition) ? void(0) : fuzz::Fail(#condition, __FILE__, __LINE__))

namespace fuzz {

[[noreturn]] inline void Fail(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, condition);
  std::abort();
}

// The input as COUNT texts, one a line, as a user would type them into COUNT fields; lines that
// are missing are empty, and the last text takes whatever follows, newlines included.
template <size_t Count>
std::array<std::string, Count> Lines(const uint8_t* data, size_t size) {
  std::array<std::string, Count> lines;
  std::string rest(reinterpret_cast<const char*>(data), size);
  for (size_t i = 0; i + 1 < Count; ++i) {
    size_t end = rest.find('\n');
    lines[i] = rest.substr(0, end);
    rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
  }
  lines[Count - 1] = rest;
  return lines;
}

// The value of a number text the program wrote.
inline double ShownValue(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// True when A and B agree to within ABSOLUTE plus RELATIVE times the larger of them.
inline bool Near(double a, double b, double absolute, double relative) {
  return std::fabs(a - b) <= absolute + relative * std::fmax(std::fabs(a), std::fabs(b));
}

}  // namespace fuzz
