#pragma once

#include <sys/types.h>

#include <atomic>
#include <string>
#include <vector>

#include "platform/media/AudioProbe.h"
#include "platform/media/MonoDecoder.h"
#include "platform/media/TagFormat.h"
#include "platform/media/TempoTagTexts.h"

// The media module is the shared object that holds every source reading or writing files through
// FFmpeg or TagLib, and the acid chunk; what the tags mean is the audio layer's. The program opens
// it on the first use of a file (MediaModuleLoader.cpp), so that none of these libraries is mapped
// before then; it reaches the module's functions through this one table.
namespace platform {

struct MediaFunctions {
  FileFacts (*probe_audio_file)(const entry_ref* ref, const std::atomic<bool>* cancel, LengthSource lengths);
  status_t (*decode_mono)(const entry_ref* ref, int rate, const std::atomic<bool>& cancel, const MonoBlockSink& sink);
  status_t (*compare_audio_data)(const entry_ref* original, const entry_ref* copy);
  status_t (*compare_audio_data_of)(int original_fd, const entry_ref* original, const entry_ref* copy);
  status_t (*compare_other_tags)(int original_fd, const entry_ref* original, const entry_ref* copy,
                                 const std::vector<std::string>& changed);
  status_t (*find_audio_span)(const std::string& path, TagFormat format, off_t* from, off_t* to);
  TagFormat (*tag_format_of)(const entry_ref* ref);
  TempoTagTexts (*read_tempo_tag_texts)(const std::string& path, TagFormat format);
  status_t (*write_tempo_tag_texts)(const std::string& path, TagFormat format, const TempoTagTexts& texts);
  status_t (*read_acid_tempo)(const std::string& path, float* tempo);
  status_t (*write_acid_tempo)(const std::string& path, float tempo, uint32 beats);
};

// The module's file name; it sits beside the program, or in the installed module folder.
inline constexpr const char* kMediaModuleName = "tempori_media.so";
inline constexpr const char* kMediaModuleEntry = "tempori_media_functions";
using MediaModuleEntry = const MediaFunctions* (*)();

}  // namespace platform

extern "C" const platform::MediaFunctions* tempori_media_functions();
