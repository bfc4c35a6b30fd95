/*
 * Workers claim indices from a shared counter while the calling thread waits for each index in
 * turn, so work may finish in any order but results are handed on in sequence.
 */
#include "cli/OrderedJobs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace cli {

void RunInOrder(size_t count, unsigned jobs, const std::function<void(size_t)>& work,
                const std::function<void(size_t)>& done) {
  std::atomic<size_t> next{0};
  std::mutex mutex;
  std::condition_variable finished;
  std::vector<bool> ready(count, false);
  auto worker = [&] {
    for (size_t i = next++; i < count; i = next++) {
      work(i);
      std::lock_guard<std::mutex> lock(mutex);
      // Set under the lock because vector<bool> packs neighbouring flags into shared storage; the
      // lock also makes what work(i) wrote visible to done(i).
      ready[i] = true;
      finished.notify_all();
    }
  };
  // Declared after the state the workers use, so its destructor joins them before that state is
  // destroyed.
  std::vector<std::jthread> threads;
  for (size_t i = 0; i < std::min<size_t>(std::max(jobs, 1u), count); ++i) threads.emplace_back(worker);
  for (size_t i = 0; i < count; ++i) {
    {
      std::unique_lock<std::mutex> lock(mutex);
      finished.wait(lock, [&] { return ready[i]; });
    }
    done(i);
  }
}

}  // namespace cli
