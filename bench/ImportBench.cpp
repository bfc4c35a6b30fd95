// Times the import of one-hour files inside the program, without a process start.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/ImportSteps.h"

namespace {

constexpr int64 kHourOfFrames = 3600 * 44100;

void Import(benchmark::State& state, const std::string& path) {
  for (auto _ : state)
    if (ImportFacts(path.c_str()) != kHourOfFrames) return state.SkipWithError("frame count not exact");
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
