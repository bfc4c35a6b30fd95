#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

#include "platform/support/SupportDefs.h"

struct entry_ref;

namespace platform {

// Takes each block of decoded samples as it comes.
using MonoBlockSink = std::function<void(const float* samples, size_t count)>;

// Decodes the file's last audio track to one channel of float samples at `rate` frames a second
// and hands them to `sink` block by block, so no more than a block is ever held. A packet that
// does not decode is skipped, as players do. Gives B_OK at the end of the track, B_CANCELED as
// soon as `cancel` is set, or why the track cannot be decoded.
status_t DecodeMono(const entry_ref* ref, int rate, const std::atomic<bool>& cancel, const MonoBlockSink& sink);

}  // namespace platform
