#include "platform/kernel/ProgramModule.h"
#include "platform/media/MediaModule.h"
#include "platform/media/SameAudio.h"
#include "platform/storage/Entry.h"

// The program's side of the media module: each function opens the module on its first call and
// hands the call over. Without the module no file can be read, and each says so in its own way.
namespace platform {
namespace {

ProgramModule& MediaModule() {
  static ProgramModule module(kMediaModuleName, kMediaModuleEntry);
  return module;
}

const MediaFunctions* Functions() {
  auto entry = reinterpret_cast<MediaModuleEntry>(MediaModule().Entry());
  return entry != nullptr ? entry() : nullptr;
}

}  // namespace

FileFacts ProbeAudioFile(const entry_ref* ref, const std::atomic<bool>* cancel) {
  const MediaFunctions* functions = Functions();
  if (functions == nullptr) {
    FileFacts facts;
    facts.status = B_MEDIA_NO_HANDLER;
    return facts;
  }
  return functions->probe_audio_file(ref, cancel);
}

status_t DecodeMono(const entry_ref* ref, int rate, const std::atomic<bool>& cancel, const MonoBlockSink& sink) {
  const MediaFunctions* functions = Functions();
  return functions != nullptr ? functions->decode_mono(ref, rate, cancel, sink) : B_MEDIA_NO_HANDLER;
}

status_t CompareAudioData(const entry_ref* original, const entry_ref* copy) {
  const MediaFunctions* functions = Functions();
  return functions != nullptr ? functions->compare_audio_data(original, copy) : B_MEDIA_NO_HANDLER;
}

TagFormat TagFormatOf(const entry_ref* ref) {
  const MediaFunctions* functions = Functions();
  return functions != nullptr ? functions->tag_format_of(ref) : TagFormat::kNone;
}

std::vector<StoredTempo> ReadTempoTags(const std::string& path, TagFormat format) {
  const MediaFunctions* functions = Functions();
  return functions != nullptr ? functions->read_tempo_tags(path, format) : std::vector<StoredTempo>{};
}

// Without the module no format is known, so no file has a tag to write, as TagFormatOf says.
status_t WriteTempoTagsSafely(const entry_ref* ref, const FileIdentity& opened, float tempo, uint32 beats,
                              bool* rounded, const TempoWriteControl& control) {
  const MediaFunctions* functions = Functions();
  if (functions != nullptr) return functions->write_tempo_tags_safely(ref, opened, tempo, beats, rounded, control);
  const status_t refusal = RewriteRefusal(ref->Path(), opened);
  return refusal != B_OK ? refusal : B_NO_TEMPO_TAG;
}

}  // namespace platform
