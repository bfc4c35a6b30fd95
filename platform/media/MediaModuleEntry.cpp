/*
 * Hands the program a table of pointers to the module's functions through one exported C symbol.
 */
#include "platform/media/AudioSpan.h"
#include "platform/media/MediaModule.h"
#include "platform/media/SameAudio.h"
#include "platform/media/SameTags.h"
#include "platform/storage/AcidChunk.h"

// Built into the media module only; the program finds it by name.
extern "C" __attribute__((visibility("default"))) const platform::MediaFunctions* tempori_media_functions() {
  // Filled by position, so the order must follow MediaFunctions; an entry left off the end would
  // be null. Static, so the returned pointer outlives the call.
  static const platform::MediaFunctions functions = {
      platform::ProbeAudioFile,     platform::DecodeMono,    platform::CompareAudioData, platform::CompareAudioDataOf,
      platform::CompareOtherTags,   platform::FindAudioSpan, platform::TagFormatOf,      platform::ReadTempoTagTexts,
      platform::WriteTempoTagTexts, platform::ReadAcidTempo, platform::WriteAcidTempo,
  };
  return &functions;
}
