/*
 * Answers questions about an audio file from facts gathered once, before or during construction,
 * and hands out track objects that each carry a copy of one stream's facts.
 */
#include "platform/media/MediaFile.h"

#include <algorithm>
#include <cstdio>
#include <utility>

BMediaFile::BMediaFile(const entry_ref* ref) : facts_(platform::ProbeAudioFile(ref)) {}

BMediaFile::BMediaFile(platform::FileFacts facts) : facts_(std::move(facts)) {}

BMediaFile::~BMediaFile() = default;

status_t BMediaFile::GetFileFormatInfo(media_file_format* info) const {
  if (info == nullptr) return B_BAD_VALUE;
  if (facts_.status != B_OK) return facts_.status;
  std::snprintf(info->pretty_name, sizeof(info->pretty_name), "%s", facts_.pretty_name.c_str());
  return B_OK;
}

BMediaTrack* BMediaFile::TrackAt(int32 index) {
  if (index < 0 || index >= CountTracks()) return nullptr;
  // Each call makes a new object, even for an index given before, so every pointer needs its own
  // ReleaseTrack.
  tracks_.push_back(std::unique_ptr<BMediaTrack>(new BMediaTrack(facts_.tracks[size_t(index)])));
  return tracks_.back().get();
}

status_t BMediaFile::ReleaseTrack(BMediaTrack* track) {
  auto found = std::find_if(tracks_.begin(), tracks_.end(), [track](const auto& held) { return held.get() == track; });
  if (found == tracks_.end()) return B_BAD_VALUE;
  tracks_.erase(found);
  return B_OK;
}
