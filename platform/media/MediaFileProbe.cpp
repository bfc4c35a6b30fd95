#include "platform/media/MediaFileProbe.h"

#include <utility>

#include "platform/storage/Leftovers.h"

MediaFileProbe::MediaFileProbe(const entry_ref& ref, BMessenger target, const BMessage& done)
    : ref_(ref),
      job_(
          [this](const std::atomic<bool>& cancelled) {
            // A write of the file cut short is undone before anything reads it.
            platform::RecoverInterruptedWrites(ref_.Path());
            facts_ = platform::ProbeAudioFile(&ref_, &cancelled);
          },
          target, done) {}

std::unique_ptr<BMediaFile> MediaFileProbe::TakeFile() {
  if (!IsDone()) return nullptr;
  // The facts are moved out, so take the file once.
  return std::make_unique<BMediaFile>(std::move(facts_));
}
