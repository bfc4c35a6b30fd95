// Times what an import asks of the platform for one-hour files: the media file's format, its last
// track's exact frame count and duration, and the file's size.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/media/MediaFile.h"
#include "platform/storage/Entry.h"
#include "platform/storage/File.h"

namespace {

constexpr int64 kHourOfFrames = 3600 * 44100;

void Import(benchmark::State& state, const std::string& path) {
  entry_ref ref;
  if (get_ref_for_path(path.c_str(), &ref) != B_OK) return state.SkipWithError("no such folder");
  for (auto _ : state) {
    BMediaFile file(&ref);
    media_file_format info;
    file.GetFileFormatInfo(&info);
    BMediaTrack* track = file.TrackAt(file.CountTracks() - 1);
    if (track == nullptr || track->InitCheck() != B_OK) return state.SkipWithError("no audio track");
    media_format format;
    track->EncodedFormat(&format);
    int64 frames = track->CountFrames();
    bigtime_t duration = track->Duration();
    file.ReleaseTrack(track);
    off_t size = 0;
    BFile(&ref, B_READ_ONLY).GetSize(&size);
    benchmark::DoNotOptimize(duration);
    benchmark::DoNotOptimize(size);
    if (frames != kHourOfFrames) return state.SkipWithError("frame count not exact");
  }
}

}  // namespace

// Arguments: the folder holding hour.wav, hour.flac and hour.mp3, then Google Benchmark's own.
int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::string folder = argv[1];
  for (const char* name : {"hour.wav", "hour.flac", "hour.mp3"})
    benchmark::RegisterBenchmark(name, Import, folder + "/" + name)->Unit(benchmark::kMillisecond)->UseRealTime();
  argv[1] = argv[0];
  benchmark::Initialize(&--argc, ++argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
