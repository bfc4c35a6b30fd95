/*
 * Gathers the tempos a file carries, from its attribute and its tags, into one list, and writes a
 * tempo back by either route. Both writers check the file against the caller's `opened` identity
 * and can bring that identity up to date, so a caller hands the same one to each write in turn.
 */
#include "audio/TempoStore.h"

#include <limits>

#include "calc/NumberText.h"
#include "platform/media/TagFormat.h"
#include "platform/storage/Entry.h"
#include "platform/storage/File.h"
#include "platform/support/TypeConstants.h"

namespace audio {
namespace {

constexpr const char* kBpmAttribute = "BPM";

// The acid chunk counts a loop's beats in 32 bits; a bar count beyond that is no loop of ours.
uint32 BeatsOf(int32 bars) {
  // Dividing the limit keeps the test itself from wrapping: 1073741823 bars still pass, as
  // 4294967292 beats. 8 bars give 32; a count out of range gives 0, which leaves the chunk's beats
  // alone.
  return bars > 0 && uint32(bars) <= std::numeric_limits<uint32>::max() / 4 ? uint32(bars) * 4 : 0;
}

}  // namespace

std::vector<StoredTempo> StoredTempos(const entry_ref& ref) {
  std::vector<StoredTempo> stored;
  BFile file(&ref, B_READ_ONLY);
  float attribute = 0;
  // Anything but a whole float, an error included, counts as no attribute.
  if (file.ReadAttr(kBpmAttribute, B_FLOAT_TYPE, 0, &attribute, sizeof attribute) == ssize_t(sizeof attribute))
    stored.push_back({"user.BPM", attribute});
  for (const StoredTempo& tag : ReadTempoTags(ref.Path(), platform::TagFormatOf(&ref))) stored.push_back(tag);
  return stored;
}

status_t WriteTempoTag(const entry_ref& ref, platform::FileIdentity* opened, float tempo, int32 bars, bool* rounded,
                       const platform::TempoWriteControl& control) {
  status_t status = WriteTempoTagsSafely(&ref, *opened, tempo, BeatsOf(bars), rounded, control);
  if (status == B_OK) platform::IdentifyFile(ref.Path(), opened);
  return status;
}

status_t WriteTempoAttribute(const entry_ref& ref, platform::FileIdentity* opened, float tempo) {
  platform::FileIdentity now;
  status_t status = platform::IdentifyFile(ref.Path(), &now);
  // SameFile decides whether the attribute is written, the full comparison below whether `opened`
  // is refreshed. A file that passes only the first keeps its old identity, so a later
  // WriteTempoTag still compares against the file as it was read.
  if (status == B_OK && !platform::SameFile(now, *opened)) status = B_ENTRY_NOT_FOUND;
  if (status == B_OK) {
    BFile file(&ref, B_READ_ONLY);
    ssize_t written = file.WriteAttr(kBpmAttribute, B_FLOAT_TYPE, 0, &tempo, sizeof tempo);
    if (written < 0) status = status_t(written);
  }
  // The attribute changes the file's status time; a file otherwise as it was stays writable.
  if (status == B_OK && now == *opened) platform::IdentifyFile(ref.Path(), opened);
  return status;
}

std::string StoredTemposText(const std::vector<StoredTempo>& stored) {
  std::string text;
  for (const StoredTempo& tempo : stored)
    text += (text.empty() ? "" : ", ") + std::string(tempo.source) + " " + calc::RealText(tempo.tempo);
  return text;
}

}  // namespace audio
