/*
 * Counts the cores in the calling thread's affinity mask, or the hardware's where that call fails.
 */
#include "platform/kernel/Cores.h"

#include <sched.h>

#include <algorithm>
#include <thread>

unsigned AllowedCores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return unsigned(std::max(1, CPU_COUNT(&cores)));
  // hardware_concurrency() may return 0.
  return std::max(1u, std::thread::hardware_concurrency());
}
