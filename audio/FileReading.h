#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "audio/TempoReading.h"
#include "audio/TempoTags.h"
#include "platform/storage/Entry.h"
#include "platform/storage/SafeRewrite.h"
#include "platform/support/SupportDefs.h"

namespace audio {

// What one file gave: the tempo reading as File Tempo Calc shows it,
// and the tempos the file held when it was read.
struct FileReading {
  std::string path;             // as given
  status_t status = B_NO_INIT;  // B_OK, or why the file could not be read
  entry_ref ref;
  platform::FileIdentity identity;  // the file as it was read, for a later write
  TempoReading reading;
  std::vector<StoredTempo> stored;
};

// Reads the file's length, its stored tempos and its tempo inside [low, high], on the calling
// thread; B_CANCELED as soon as `cancel` is set. With a `given_bpm` above 0 nothing is detected:
// the reading holds that tempo to write.
// `progress`, when given, learns now and then how much of the audio has been analysed, 0 to 1.
FileReading ReadFile(const std::string& path, float low, float high, float given_bpm, const std::atomic<bool>& cancel,
                     const std::function<void(double done)>& progress = {});

}  // namespace audio
