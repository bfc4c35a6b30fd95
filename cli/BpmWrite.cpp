/*
 * Passes a reading's BPM to the tag or the attribute writer and turns the outcome into a short
 * text and a bool.
 */
#include "cli/BpmWrite.h"

#include <cmath>

#include "audio/TempoStore.h"
#include "calc/NumberText.h"
#include "platform/support/Status.h"

namespace cli {

bool WriteBpm(audio::FileReading* file, WriteTarget target, std::string* report) {
  const float bpm = file->reading.bpm;
  // Negated so that NaN is refused along with 0 and negative tempos.
  if (!(bpm > 0)) {
    *report = "not written: no tempo to write";
    return false;
  }
  bool rounded = false;
  const status_t status = target == WriteTarget::kTag
                              ? audio::WriteTempoTag(file->ref, &file->identity, bpm, file->reading.bars, &rounded)
                              : audio::WriteTempoAttribute(file->ref, &file->identity, bpm);
  if (status != B_OK) {
    *report = std::string("not written: ") + StatusText(status);
    return false;
  }
  *report = (target == WriteTarget::kTag ? "tag written: " : "attribute written: ") + calc::RealText(bpm);
  // Only the tag writer is handed `rounded`. A tempo of 127.5 then adds "(128 in the whole-number
  // tag)", as lround takes halves away from zero.
  if (rounded) *report += " (" + std::to_string(std::lround(bpm)) + " in the whole-number tag)";
  return true;
}

}  // namespace cli
