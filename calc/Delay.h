#pragma once

#include <string>

namespace calc {

// The delay in milliseconds that fits the tempo: one of `frequency` equal notes of a whole note
// (4 gives the quarter-note delay).
std::string DelayForTempo(const char* tempo_text, const char* frequency_text);

}  // namespace calc
