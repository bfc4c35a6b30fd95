/*
 * Defines the media functions under the same names and signatures as the module's own, so callers
 * need not know that a module lies between. Each one fetches the function table, then either
 * forwards its arguments unchanged or returns a fallback. Linking this together with the module's
 * sources would define these functions twice.
 */
#include "platform/kernel/ProgramModule.h"
#include "platform/media/AudioSpan.h"
#include "platform/media/MediaModule.h"
#include "platform/media/SameAudio.h"
#include "platform/media/SameTags.h"
#include "platform/storage/AcidChunk.h"

// The program's side of the media module: each function opens the module on its first call and
// hands the call over. Without the module no file can be read, and each says so in its own way.
namespace platform {
namespace {

// Built on the first call and shared by all the functions below; C++ makes that first construction
// safe when several threads arrive together.
ProgramModule& MediaModule() {
  static ProgramModule module(kMediaModuleName, kMediaModuleEntry);
  return module;
}

// The table, or null when the module has no entry to give; every caller must test for that before
// using it.
const MediaFunctions* Functions() {
  // The cast is unchecked: the exported function must keep exactly the MediaModuleEntry signature.
  auto entry = reinterpret_cast<MediaModuleEntry>(MediaModule().Entry());
  return entry != nullptr ? entry() : nullptr;
}

}  // namespace

// The failure travels inside the facts, where BMediaFile::InitCheck reads it.
FileFacts ProbeAudioFile(const entry_ref* ref, const std::atomic<bool>* cancel, LengthSource lengths) {
  const MediaFunctions* functions = Functions();
  if (functions == nullptr) {
    FileFacts facts;
    facts.status = B_MEDIA_NO_HANDLER;
    return facts;
  }
  return functions->probe_audio_file(ref, cancel, lengths);
}

// Without the module the sink is never called.
status_t DecodeMono(const entry_ref* ref, int rate, const std::atomic<bool>& cancel, const MonoBlockSink& sink) {
  const MediaFunctions* functions = Functions();
  return functions != nullptr ? functions->decode_mono(ref, rate, cancel, sink) : B_MEDIA_NO_HANDLER;
}

status_t CompareAudioData(const entry_ref* original, const entry_ref* copy) {
  const MediaFunctions* functions = Functions();
  return functions != nullptr ? functions->compare_audio_data(original, copy) : B_MEDIA_NO_HANDLER;
}

status_t CompareAudioDataOf(int original_fd, const entry_ref* original, const entry_ref* copy) {
  const MediaFunctions* functions = Functions();
  return functions != nullptr ? functions->compare_audio_data_of(original_fd, original, copy) : B_MEDIA_NO_HANDLER;
}

status_t CompareOtherTags(int original_fd, const entry_ref* original, const entry_ref* copy,
                          const std::vector<std::string>& changed) {
  const MediaFunctions* functions = Functions();
  return functions != nullptr ? functions->compare_other_tags(original_fd, original, copy, changed)
                              : B_MEDIA_NO_HANDLER;
}

// Without the module neither offset is written, so the status must be checked before they are
// used.
status_t FindAudioSpan(const std::string& path, TagFormat format, off_t* from, off_t* to) {
  const MediaFunctions* functions = Functions();
  return functions != nullptr ? functions->find_audio_span(path, format, from, to) : B_MEDIA_NO_HANDLER;
}

// There is no status to return here, so kNone stands in for a missing module.
TagFormat TagFormatOf(const entry_ref* ref) {
  const MediaFunctions* functions = Functions();
  return functions != nullptr ? functions->tag_format_of(ref) : TagFormat::kNone;
}

// Likewise without a status: a missing module gives default-constructed texts.
TempoTagTexts ReadTempoTagTexts(const std::string& path, TagFormat format) {
  const MediaFunctions* functions = Functions();
  return functions != nullptr ? functions->read_tempo_tag_texts(path, format) : TempoTagTexts{};
}

status_t WriteTempoTagTexts(const std::string& path, TagFormat format, const TempoTagTexts& texts) {
  const MediaFunctions* functions = Functions();
  return functions != nullptr ? functions->write_tempo_tag_texts(path, format, texts) : B_MEDIA_NO_HANDLER;
}

// The tempo is left as it was when the module is missing.
status_t ReadAcidTempo(const std::string& path, float* tempo) {
  const MediaFunctions* functions = Functions();
  return functions != nullptr ? functions->read_acid_tempo(path, tempo) : B_MEDIA_NO_HANDLER;
}

status_t WriteAcidTempo(const std::string& path, float tempo, uint32 beats) {
  const MediaFunctions* functions = Functions();
  return functions != nullptr ? functions->write_acid_tempo(path, tempo, beats) : B_MEDIA_NO_HANDLER;
}

}  // namespace platform
