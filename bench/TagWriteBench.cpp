// Writes a tempo into one file's tag as Write Tag does, in a process of its own, and prints how
// long it took and the longest the calling thread (the window's, in the program) waited for the
// processor meanwhile, woken every millisecond while the write runs on a thread of its own, as
// the program runs it: tag_write_bench FILE TEMPO.
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "audio/TempoTags.h"
#include "platform/storage/Entry.h"
#include "platform/support/Status.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto kTick = std::chrono::milliseconds(1);
}  // namespace

int main(int argc, char** argv) {
  entry_ref ref;
  if (argc != 3 || get_ref_for_path(argv[1], &ref) != B_OK) return 2;
  float tempo = strtof(argv[2], nullptr);
  platform::FileIdentity opened;
  if (platform::IdentifyFile(argv[1], &opened) != B_OK) return 2;
  std::atomic<bool> done{false};
  status_t status = B_OK;
  Clock::time_point start = Clock::now();
  std::thread writer([&] {
    bool rounded = false;
    status = audio::WriteTempoTagsSafely(&ref, opened, tempo, 0, &rounded);
    done.store(true);
  });
  Clock::duration longest{};
  for (Clock::time_point due = Clock::now() + kTick; !done.load(); due += kTick) {
    std::this_thread::sleep_until(due);
    longest = std::max(longest, Clock::duration(Clock::now() - due));
  }
  writer.join();
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  printf("seconds=%.4f longest_wait_ms=%.2f status=%s\n", seconds,
         std::chrono::duration<double, std::milli>(longest).count(), StatusText(status));
  return status == B_OK ? 0 : 1;
}
