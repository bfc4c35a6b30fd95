#pragma once

#include "platform/media/AudioProbe.h"

// The one entry of the media module, the shared object that holds every source reading files
// through FFmpeg. The program opens it on its first import, so that no FFmpeg library is
// mapped before then.
namespace platform {

// The module's file name; it sits beside the program, or in the installed module folder.
inline constexpr const char* kMediaModuleName = "tempori_media.so";
inline constexpr const char* kMediaModuleEntry = "tempori_probe_audio_file";
inline constexpr const char* kMediaModuleHeaderSwitch = "tempori_use_header_lengths";

using ProbeEntry = void (*)(const entry_ref* ref, const std::atomic<bool>* cancel, FileFacts* facts);
using HeaderSwitch = void (*)(bool use);

}  // namespace platform

extern "C" void tempori_use_header_lengths(bool use);
extern "C" void tempori_probe_audio_file(const entry_ref* ref, const std::atomic<bool>* cancel,
                                         platform::FileFacts* facts);
