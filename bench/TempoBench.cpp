// Finds the tempo of one audio file as File Tempo Calc does, in a process of its own, and prints
// it: tempo_bench FILE.
#include <stdio.h>

#include <atomic>

#include "audio/FileTempo.h"
#include "audio/TempoReading.h"
#include "calc/FileTempo.h"
#include "platform/storage/Entry.h"

int main(int argc, char** argv) {
  entry_ref ref;
  if (argc != 2 || get_ref_for_path(argv[1], &ref) != B_OK) return 2;
  std::atomic<bool> cancel{false};
  audio::TempoAnalysis analysis;
  if (audio::AnalyseFileTempo(&ref, cancel, &analysis) != B_OK) return 1;
  printf("tempo=%.2f\n", double(audio::TempoInRange(analysis, calc::kTempoRangeLow, calc::kTempoRangeHigh)));
  return 0;
}
