#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "platform/media/AudioProbe.h"
#include "platform/media/MonoDecoder.h"
#include "platform/media/TagFormat.h"
#include "platform/storage/SafeRewrite.h"
#include "platform/storage/TempoTags.h"

// The media module is the shared object that holds every source reading files through FFmpeg,
// TagLib. The program opens it on the first use of a file (MediaModuleLoader.cpp),
// so that none of these libraries is mapped before then; it reaches the module's functions
// through this one table.
namespace platform {

struct MediaFunctions {
  FileFacts (*probe_audio_file)(const entry_ref* ref, const std::atomic<bool>* cancel);
  void (*use_header_lengths)(bool use);
  status_t (*decode_mono)(const entry_ref* ref, int rate, const std::atomic<bool>& cancel, const MonoBlockSink& sink);
  status_t (*compare_audio_data)(const entry_ref* original, const entry_ref* copy);
  TagFormat (*tag_format_of)(const entry_ref* ref);
  std::vector<StoredTempo> (*read_tempo_tags)(const std::string& path, TagFormat format);
  status_t (*write_tempo_tags_safely)(const entry_ref* ref, const FileIdentity& opened, float tempo, uint32 beats,
                                      bool* rounded, const TempoWriteControl& control);
};

// The module's file name; it sits beside the program, or in the installed module folder.
inline constexpr const char* kMediaModuleName = "tempori_media.so";
inline constexpr const char* kMediaModuleEntry = "tempori_media_functions";
using MediaModuleEntry = const MediaFunctions* (*)();

}  // namespace platform

extern "C" const platform::MediaFunctions* tempori_media_functions();
