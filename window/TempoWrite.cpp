/*
 * Stores a tempo in an audio file, either as an attribute beside its contents or as tags within
 * it. The job calls Run, which leaves the outcome in status_ and, after a successful write,
 * refreshes identity_ so that the file can still be recognised.
 */
#include "window/TempoWrite.h"

#include <cmath>

#include "platform/storage/File.h"
#include "platform/storage/TempoTags.h"
#include "platform/support/TypeConstants.h"

namespace {

constexpr const char* kBpmAttribute = "BPM";
constexpr float kPermille = 1000;

}  // namespace

TempoWrite::TempoWrite(Into into, const entry_ref& ref, const platform::FileIdentity& opened, float tempo, uint32 beats,
                       BMessenger target, const BMessage& progress, const BMessage& done)
    : into_(into),
      ref_(ref),
      opened_(opened),
      identity_(opened),
      tempo_(tempo),
      beats_(beats),
      target_(target),
      progress_(progress),
      job_([this](const std::atomic<bool>& cancelled) { Run(cancelled); }, target, done) {}

void TempoWrite::Run(const std::atomic<bool>& cancelled) {
  // This path sends no progress and does not look at the cancel flag.
  if (into_ == Into::kAttribute) {
    status_ = WriteAttribute();
    return;
  }
  // No permille is negative, so even a first report of 0 is sent.
  int32 shown = -1;
  platform::TempoWriteControl control;
  control.cancel = &cancelled;
  control.progress = [&](float done) {
    // Rounding merges close reports: 0.5001 and 0.5004 both give 500, and the second sends
    // nothing.
    auto permille = int32(std::lround(done * kPermille));
    if (permille == shown || cancelled.load()) return;
    shown = permille;
    BMessage message(progress_);
    message.AddInt32("permille", permille);
    target_.SendMessage(&message);
  };
  status_ = platform::WriteTempoTagsSafely(&ref_, opened_, tempo_, beats_, &rounded_, control);
  if (status_ == B_OK) platform::IdentifyFile(ref_.Path(), &identity_);
}

// As Loop/Sample Calc writes it, and only to the file that was opened.
status_t TempoWrite::WriteAttribute() {
  platform::FileIdentity now;
  status_t status = platform::IdentifyFile(ref_.Path(), &now);
  // Another file may now stand at the path; it is refused before anything is written.
  if (status == B_OK && !platform::SameFile(now, opened_)) status = B_ENTRY_NOT_FOUND;
  if (status != B_OK) return status;
  BFile file(&ref_, B_READ_ONLY);
  // The result is a byte count, or a negative error code that becomes the status.
  ssize_t written = file.WriteAttr(kBpmAttribute, B_FLOAT_TYPE, 0, &tempo_, sizeof tempo_);
  if (written < 0) return status_t(written);
  // The attribute changes the file's status time; a file otherwise as it was stays writable.
  if (now == opened_) platform::IdentifyFile(ref_.Path(), &identity_);
  return B_OK;
}
