// How fast File Tempo's list reads a folder, with nothing else asked of the window:
// file_list_rate_bench FOLDER starts the program on FOLDER (bench/file-list makes 1 000 files),
// runs its event loop until every row is read, and prints the time from the start, the
// processor time the process and its window's thread took, and the files per allowed core and
// second, to set beside tempori-tempo's on the same files and cores.
#include <sys/resource.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "bench/FileListWindow.h"

namespace {

double Seconds(const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; }

double ProcessorSeconds(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const auto start = std::chrono::steady_clock::now();
  FileListWindow window(argv[1]);
  if (!window.Ready()) return 1;
  int32 from = 0;
  double seconds = 0;
  const int rows = int(window.List()->CountRows());
  // A look at the rows every 20 ms costs the window next to nothing.
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (window.Reading(&from)) return;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    QCoreApplication::quit();
  });
  look.start(20);
  QCoreApplication::exec();
  const unsigned cores = AllowedCores();
  const double processor = ProcessorSeconds(RUSAGE_SELF);
  printf("rows=%d\ncores=%u\nlist_s=%.2f\nlist_cpu_s=%.2f\nwindow_thread_cpu_s=%.2f\n", rows, cores, seconds, processor,
         ProcessorSeconds(RUSAGE_THREAD));
  printf("list_files_per_core_s=%.2f\nlist_files_per_cpu_s=%.2f\n", rows / seconds / cores, rows / processor);
  return 0;
}
