#pragma once

#include <string>

namespace calc {

// The time-stretch factor in percent that takes a length from the source tempo to the target
// tempo: 120 to 100 stretches by 120 %.
std::string StretchForTempos(const char* source_text, const char* target_text);

}  // namespace calc
