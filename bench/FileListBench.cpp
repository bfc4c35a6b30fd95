// How fast the window answers while File Tempo's list reads 1 000 files on every core:
// file_list_bench FOLDER lists FOLDER's audio files (bench/file-list makes 1 000 of them) and,
// while they are read, presses Down in the list 200 times, each time waiting until the row below
// shows in the panel. Prints the rows, the key latencies (median, 99th percentile and worst, in
// ms), and the time the whole list took, with its rate per core.
#include <sched.h>
#include <stdio.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/TemporiApp.h"
#include "platform/app/MessagePump.h"
#include "platform/interface/ListView.h"
#include "platform/interface/StringView.h"
#include "platform/testing/Testing.h"
#include "window/FileTempoColumns.h"
#include "window/MainMenuWindow.h"

namespace {

using Clock = std::chrono::steady_clock;

// What the window has waiting, handled as its event loop would.
void HandleWaiting() {
  QCoreApplication::processEvents();
  while (platform::MessagePump::Instance().DispatchOne()) {
  }
}

double Millis(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

bool Busy(const BListView* list) {
  for (int32 row = 0; row < list->CountRows(); ++row) {
    if (IsBeingRead(list->Text(row, kStateColumn))) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const Clock::time_point start = Clock::now();
  TemporiApp app(std::vector<std::string>{argv[1]});
  HandleWaiting();
  auto* window = dynamic_cast<MainMenuWindow*>(app.WindowAt(0));
  auto* list = window != nullptr ? dynamic_cast<BListView*>(window->FindView("FileTempoList")) : nullptr;
  auto* name = window != nullptr ? dynamic_cast<BStringView*>(window->FindView("FileTempoNameString")) : nullptr;
  if (list == nullptr || name == nullptr || list->CountRows() == 0) return 1;
  QWidget* keys = WidgetOf(list);
  keys->setFocus();
  std::vector<double> latencies;
  for (int32 row = 1; row < std::min<int32>(201, list->CountRows()) && Busy(list); ++row) {
    const std::string wanted = list->Text(row, kNameColumn);
    const Clock::time_point pressed = Clock::now();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(keys, &down);
    while (name->Text() != wanted) HandleWaiting();
    latencies.push_back(Millis(Clock::now() - pressed));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    HandleWaiting();
  }
  while (Busy(list)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    HandleWaiting();
  }
  const double seconds = Millis(Clock::now() - start) / 1000;
  std::sort(latencies.begin(), latencies.end());
  printf("rows=%d\n", int(list->CountRows()));
  if (!latencies.empty()) {
    printf("keys=%zu\n", latencies.size());
    printf("key_median_ms=%.2f\n", latencies[latencies.size() / 2]);
    printf("key_p99_ms=%.2f\n", latencies[latencies.size() * 99 / 100]);
    printf("key_worst_ms=%.2f\n", latencies.back());
  }
  cpu_set_t usable;
  CPU_ZERO(&usable);
  const unsigned cores = sched_getaffinity(0, sizeof(usable), &usable) == 0 ? unsigned(CPU_COUNT(&usable)) : 1u;
  printf("list_s=%.2f\nfiles_per_core_s=%.2f\n", seconds, double(list->CountRows()) / seconds / cores);
  return 0;
}
