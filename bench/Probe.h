#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class QLineEdit;
class QWidget;

// Measurements made inside a Qt program, printed as "name=value" lines for bench/compare.py.
namespace bench {

// Microseconds of the system's monotonic clock, which the driver reads too.
int64_t MonotonicMicros();

// Calls `then` once the first widget has painted and the paint has reached the screen. Call
// before the event loop runs.
void WhenFirstPainted(std::function<void()> then);

// Once the first window has painted, prints its time as "first_paint_us=" on the monotonic
// clock; after a further second of idling prints the resident memory as "rss_kb=", then ends
// the process. Call before the event loop runs.
void ReportStartUp();

// Once the first window has painted and idled half a second, calls `open` to open another
// window and prints "extra_window_us=", the time until that window has painted, and after a
// further second "extra_window_kb=", the resident memory it added; then ends the process.
void ReportExtraWindow(std::function<void()> open);

// Commits the input with Enter `rounds` times, alternating between two tempos, and prints
// "latency_us=" for each: from the key press until every result widget has repainted.
void ReportCommitLatency(QLineEdit* input, const std::vector<QWidget*>& results, int rounds);

}  // namespace bench
