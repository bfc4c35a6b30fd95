/*
 * Reads the tempo tags of a file as numbers and writes them back in each tag's own form.
 * WriteTempoTags edits the path it is given; WriteTempoTagsSafely wraps it as the edit step of a
 * rewrite, adds the checks of the edited copy against the original, and leaves the order of the
 * steps to RewriteFile.
 */
#include "audio/TempoTags.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/media/AudioSpan.h"
#include "platform/media/SameAudio.h"
#include "platform/media/SameTags.h"
#include "platform/media/TempoTagTexts.h"
#include "platform/storage/AcidChunk.h"
#include "platform/storage/Entry.h"
#include "platform/storage/Leftovers.h"
#include "platform/storage/SameBytes.h"

namespace audio {
namespace {

using platform::TagFormat;

// The tags a tempo write changes, by FFmpeg's names: ID3 TBPM, the Vorbis comment's BPM, MP4 tmpo.
const std::vector<std::string> kTempoKeys = {"TBPM", "BPM", "tmpo"};

// The MP4 tempo atom holds 16 bits.
constexpr long kLargestMp4Tempo = 65535;

// Numbers in tags are the C locale's whatever the desktop's language.
std::optional<float> NumberIn(const std::string& text) {
  // from_chars takes neither leading spaces nor a plus sign, so the spaces are skipped here. Text
  // after the number is ignored: "128 BPM" reads as 128.
  const char* begin = text.c_str();
  while (*begin == ' ') ++begin;
  float value = 0;
  auto [end, error] = std::from_chars(begin, text.c_str() + text.size(), value);
  // from_chars also accepts "inf" and "nan", which are no tempo.
  if (error != std::errc() || end == begin || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string TwoDecimals(float tempo) {
  // Room for the largest float, which takes 39 digits before the point.
  char text[64];
  auto [end, error] = std::to_chars(text, text + sizeof text, tempo, std::chars_format::fixed, 2);
  return error == std::errc() ? std::string(text, end) : std::string("0.00");
}

// Halves round away from zero, 127.5 to 128; a negative tempo becomes 0 and 70000 becomes 65535.
// The ID3 text gets the same limits.
long Rounded(float tempo) { return std::clamp(std::lround(tempo), 0L, kLargestMp4Tempo); }

void AddNumber(const char* source, const std::optional<std::string>& text, std::vector<StoredTempo>* tempos) {
  if (!text) return;
  if (auto tempo = NumberIn(*text)) tempos->push_back({source, *tempo});
}

}  // namespace

std::vector<StoredTempo> ReadTempoTags(const std::string& path, TagFormat format) {
  const platform::TempoTagTexts texts = platform::ReadTempoTagTexts(path, format);
  std::vector<StoredTempo> tempos;
  AddNumber("ID3 TBPM", texts.id3, &tempos);
  AddNumber("Vorbis BPM", texts.xiph, &tempos);
  if (texts.mp4) tempos.push_back({"MP4 tmpo", float(*texts.mp4)});
  float acid = 0;
  // This tempo comes as a float and bypasses NumberIn, so it needs its own test for infinity and
  // NaN.
  if (format == TagFormat::kWav && platform::ReadAcidTempo(path, &acid) == B_OK && std::isfinite(acid))
    tempos.push_back({"acid", acid});
  return tempos;
}

// `rounded` follows from the format alone and is set before the write: it is true for a tempo of
// exactly 128, and for a WAV although its acid chunk is passed the unrounded tempo.
status_t WriteTempoTags(const std::string& path, TagFormat format, float tempo, uint32 beats, bool* rounded) {
  *rounded =
      format == TagFormat::kMp3 || format == TagFormat::kWav || format == TagFormat::kAiff || format == TagFormat::kMp4;
  // 127.456 becomes "127", "127.46" and 127.
  const platform::TempoTagTexts texts = {std::to_string(Rounded(tempo)), TwoDecimals(tempo), int(Rounded(tempo))};
  status_t status = platform::WriteTempoTagTexts(path, format, texts);
  if (status == B_OK && format == TagFormat::kWav) status = platform::WriteAcidTempo(path, tempo, beats);
  return status;
}

status_t WriteTempoTagsSafely(const entry_ref* ref, const platform::FileIdentity& opened, float tempo, uint32 beats,
                              bool* rounded, const platform::TempoWriteControl& control) {
  const std::string path = ref->Path();
  platform::RecoverInterruptedWrites(path);
  // The format of a file that is gone, or no longer the one opened, is no matter.
  status_t refusal = platform::RewriteRefusal(path, opened);
  if (refusal != B_OK) return refusal;
  TagFormat format = platform::TagFormatOf(ref);
  if (format == TagFormat::kNone) return B_NO_TEMPO_TAG;
  platform::RewriteSteps steps;
  // Headers the tag library would mangle are refused before it reads them.
  if ((refusal = platform::FindAudioSpan(path, format, &steps.audio_from, &steps.audio_to)) != B_OK) return refusal;
  steps.tags_before_audio = format == TagFormat::kMp3 || format == TagFormat::kFlac;
  // The steps capture this function's locals by reference, `steps` included, so they may run only
  // until RewriteFile returns. `rounded` is set only when this one runs; a refusal above leaves it
  // untouched.
  steps.edit = [&](const std::string& copy) { return WriteTempoTags(copy, format, tempo, beats, rounded); };
  steps.check_tags = [&](int original, const std::string& copy) -> status_t {
    entry_ref copied;
    status_t status = get_ref_for_path(copy.c_str(), &copied);
    return status == B_OK ? platform::CompareOtherTags(original, ref, &copied, kTempoKeys) : status;
  };
  // The audio bytes, where the headers say where they are, else every packet.
  steps.check_audio = [&](int original, const std::string& copy) -> status_t {
    entry_ref copied;
    status_t status = get_ref_for_path(copy.c_str(), &copied);
    if (status != B_OK) return status;
    // The span below is looked up with the original's format, so the copy must have the same one.
    if (platform::TagFormatOf(&copied) != format) return B_MISMATCHED_VALUES;
    off_t from = 0, to = 0;
    // The audio may start elsewhere in the copy, as a tag before it can grow: 1000 to 5000 in the
    // original matches 1500 to 5500 in the copy, 4000 bytes each. An unknown span or another
    // length is not yet a mismatch; the packets then decide.
    if (steps.audio_to > steps.audio_from && platform::FindAudioSpan(copy, format, &from, &to) == B_OK &&
        to - from == steps.audio_to - steps.audio_from)
      return platform::CompareBytes(original, steps.audio_from, copy, from, to - from);
    return platform::CompareAudioDataOf(original, ref, &copied);
  };
  steps.cancel = control.cancel;
  steps.progress = control.progress;
  steps.stage = control.stage;
  return platform::RewriteFile(path, opened, steps);
}

}  // namespace audio
