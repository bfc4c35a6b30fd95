#pragma once

#include <atomic>
#include <functional>

#include "audio/TempoAnalysis.h"
#include "platform/support/SupportDefs.h"

struct entry_ref;

namespace audio {

// The rate files are decoded at for the detector: the beat lives far below it.
inline constexpr int kDetectionRate = 11025;

// Decodes the file's last audio track and analyses its tempo on the calling thread. `progress`,
// when given, learns how many seconds of audio have been decoded. B_OK, B_CANCELED as soon as
// `cancel` is set, or why the audio cannot be read.
status_t AnalyseFileTempo(const entry_ref* ref, const std::atomic<bool>& cancel, TempoAnalysis* analysis,
                          const std::function<void(double seconds)>& progress = {});

}  // namespace audio
