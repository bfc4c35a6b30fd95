#pragma once

#include <cstddef>
#include <functional>

namespace cli {

// Runs work(0) .. work(count - 1) on up to `jobs` threads, and done(i) on the calling thread for
// each i in order, as soon as work(i) and everything before it has finished.
void RunInOrder(size_t count, unsigned jobs, const std::function<void(size_t)>& work,
                const std::function<void(size_t)>& done);

}  // namespace cli
