#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Whether DATA, the start of a file (all of it when WHOLE), is AC-3 or E-AC-3 sync frames back
// to back: a few of them, or all the file holds. Noise seldom has one sync word where a frame
// must start and never a chain of them.
bool StartsWithAc3Frames(const uint8_t* data, size_t size, bool whole);

}  // namespace platform
