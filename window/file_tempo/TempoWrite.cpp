/*
 * Runs one tempo write on job_'s thread: Run picks the attribute or the tag by into_ and leaves
 * the outcome in status_, identity_ and rounded_ for the owner to read once the job is done. Only
 * the tag write gets the cancel flag and reports progress.
 */
#include "window/file_tempo/TempoWrite.h"

#include <cmath>

#include "audio/TempoStore.h"

namespace {

constexpr float kPermille = 1000;

}  // namespace

TempoWrite::TempoWrite(Into into, const entry_ref& ref, const platform::FileIdentity& opened, float tempo, int32 bars,
                       BMessenger target, const BMessage& progress, const BMessage& done)
    : into_(into),
      ref_(ref),
      identity_(opened),
      tempo_(tempo),
      bars_(bars),
      target_(target),
      progress_(progress),
      job_([this](const std::atomic<bool>& cancelled) { Run(cancelled); }, target, done) {}

void TempoWrite::Run(const std::atomic<bool>& cancelled) {
  if (into_ == Into::kAttribute) {
    status_ = audio::WriteTempoAttribute(ref_, &identity_, tempo_);
    return;
  }
  // No real permille is -1, so a first report of 0 still goes out.
  int32 shown = -1;
  platform::TempoWriteControl control;
  control.cancel = &cancelled;
  control.progress = [&](float done) {
    auto permille = int32(std::lround(done * kPermille));
    // 0.2501 and 0.2504 both round to 250, which is sent once.
    if (permille == shown || cancelled.load()) return;
    shown = permille;
    BMessage message(progress_);
    message.AddInt32("permille", permille);
    target_.SendMessage(&message);
  };
  status_ = audio::WriteTempoTag(ref_, &identity_, tempo_, bars_, &rounded_, control);
}
