/*
 * Gathers what is known of one file in a chain of steps, each run only while the status is still
 * B_OK. The cheap facts come first, and the full decoding for the tempo comes last.
 */
#include "audio/FileReading.h"

#include <algorithm>

#include "audio/FileTempo.h"
#include "audio/TempoStore.h"
#include "audio/TempoTrack.h"
#include "platform/media/MediaFile.h"
#include "platform/storage/Leftovers.h"

namespace audio {
namespace {

// The exact length of the file's tempo track in microseconds.
status_t LengthOf(const entry_ref& ref, bigtime_t* microseconds) {
  BMediaFile file(&ref);
  status_t status = B_OK;
  BMediaTrack* track = TempoTrack(file, &status);
  if (track == nullptr) return status;
  *microseconds = track->Duration();
  // The track belongs to the opened file, so it is handed back before `file` goes out of scope.
  file.ReleaseTrack(track);
  return B_OK;
}

}  // namespace

FileReading ReadFile(const std::string& path, float low, float high, float given_bpm, const std::atomic<bool>& cancel,
                     const std::function<void(double done)>& progress) {
  FileReading file;
  file.path = path;
  bigtime_t microseconds = 0;
  file.status = cancel ? B_CANCELED : get_ref_for_path(path.c_str(), &file.ref);
  // A write of this program's that was cut short is undone before anything reads the file.
  if (file.status == B_OK) platform::RecoverInterruptedWrites(file.ref.Path());
  if (file.status == B_OK) file.status = LengthOf(file.ref, &microseconds);
  // Taken after the recovery, which may change the file, and before the long analysis.
  if (file.status == B_OK) file.status = platform::IdentifyFile(file.ref.Path(), &file.identity);
  if (file.status != B_OK) return file;
  // Read before the early return below, so a reading with a given tempo carries the stored ones
  // too.
  file.stored = StoredTempos(file.ref);
  if (given_bpm > 0) {
    file.reading.bpm = given_bpm;
    return file;
  }
  TempoAnalysis analysis;
  std::function<void(double)> seconds_done;
  // With 30 seconds decoded of a 120,000,000 microsecond track, this reports 0.25. Audio that runs
  // longer than the stated duration stays at 1, and an unknown duration reports nothing.
  if (progress && microseconds > 0)
    seconds_done = [&](double seconds) { progress(std::min(1.0, seconds * 1e6 / double(microseconds))); };
  file.status = AnalyseFileTempo(&file.ref, cancel, &analysis, seconds_done);
  if (file.status == B_OK) file.reading = ReadTempo(analysis, low, high, microseconds);
  return file;
}

}  // namespace audio
