// Times the import of one-hour and ten-hour files inside the program, without a process start.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/ImportSteps.h"

namespace {

constexpr int64 kHourOfFrames = 3600 * 44100;

struct File {
  const char* name;
  int64 frames;
};
constexpr File kFiles[] = {{"hour.wav", kHourOfFrames},
                           {"hour.flac", kHourOfFrames},
                           {"hour-cbr.mp3", kHourOfFrames},
                           {"hour-vbr.mp3", kHourOfFrames},
                           {"ten-hours.wav", 10 * kHourOfFrames}};

void Import(benchmark::State& state, const std::string& path, int64 frames) {
  for (auto _ : state)
    if (ImportFacts(path.c_str()) != frames) return state.SkipWithError("frame count not exact");
}

}  // namespace

// Arguments: the folder of bench/run's media files, then Google Benchmark's own.
int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::string folder = argv[1];
  for (const File& file : kFiles)
    benchmark::RegisterBenchmark(file.name, Import, folder + "/" + file.name, file.frames)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  argv[1] = argv[0];
  benchmark::Initialize(&--argc, ++argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
