#include "platform/media/HeaderLengths.h"
#include "platform/media/MediaModule.h"
#include "platform/media/SameAudio.h"

// Built into the media module only; the program finds it by name.
extern "C" __attribute__((visibility("default"))) const platform::MediaFunctions* tempori_media_functions() {
  static const platform::MediaFunctions functions = {
      platform::ProbeAudioFile, platform::UseHeaderLengths, platform::DecodeMono,           platform::CompareAudioData,
      platform::TagFormatOf,    platform::ReadTempoTags,    platform::WriteTempoTagsSafely,
  };
  return &functions;
}
