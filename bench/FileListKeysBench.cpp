// How fast the window answers while File Tempo's list reads 1 000 files on every allowed core:
// file_list_keys_bench FOLDER [EVENTS] starts the program on FOLDER (bench/file-list makes
// 1 000 files) and, from a thread of its own, now and then (every 50 to 150 ms) hands the
// window's event loop a key (Down in the list) or a click (on the row above the chosen one),
// as the display would, at whatever the window is doing then. Each counts from then until the
// panel has painted the newly chosen file's name. Only input while rows are still read counts;
// once all are read the list is emptied and the folder listed again. Prints the median, the 99th
// percentile and the worst of EVENTS (200) answers in ms.
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "bench/FileListWindow.h"
#include "platform/testing/Testing.h"
#include "window/file_tempo/FileTempoColumns.h"

namespace {

using Clock = std::chrono::steady_clock;

const QEvent::Type kInput = QEvent::Type(QEvent::registerEventType());

// Input as it reaches the window's thread: posted by another thread, waiting its turn.
struct InputEvent : QEvent {
  InputEvent(bool is_click, Clock::time_point when) : QEvent(kInput), click(is_click), posted(when) {}
  bool click;
  Clock::time_point posted;
};

// On the window's thread: gives the list each input and times it to the panel's next painting
// of the chosen file's name.
class Answers : public QObject {
 public:
  Answers(FileListWindow* window, size_t wanted) : window_(window), wanted_(wanted) {
    tree_ = static_cast<QTreeWidget*>(WidgetOf(window->List()));
    WidgetOf(window->Name())->installEventFilter(this);
  }

  // The other thread's side: waits until the last input was answered; false once enough were.
  bool WaitForAnswer() {
    std::unique_lock<std::mutex> lock(mutex_);
    answered_.wait(lock, [this] { return !waiting_; });
    return latencies_.size() < wanted_;
  }
  void Posted() {
    std::lock_guard<std::mutex> lock(mutex_);
    waiting_ = true;
  }
  std::vector<double> Latencies() {
    std::lock_guard<std::mutex> lock(mutex_);
    return latencies_;
  }

 protected:
  bool event(QEvent* event) override {
    if (event->type() != kInput) return QObject::event(event);
    const auto* input = static_cast<InputEvent*>(event);
    if (!window_->Reading(&from_)) {
      window_->ListAgain();
      from_ = 0;
      Answer(nullptr);
      return true;
    }
    posted_ = input->posted;
    Give(input->click);
    expected_ = window_->List()->Text(int32(tree_->currentIndex().row()), kNameColumn);
    return true;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !expected_.empty() && window_->Name()->Text() == expected_) {
      expected_.clear();
      Answer(&posted_);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Give(bool click) {
    const int row = tree_->currentIndex().row();
    if (!click || row <= 0) {
      QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      QCoreApplication::sendEvent(tree_, &down);
      QKeyEvent up(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
      QCoreApplication::sendEvent(tree_, &up);
      return;
    }
    const QPointF at = tree_->visualItemRect(tree_->topLevelItem(row - 1)).center();
    const QPointF global = tree_->viewport()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree_->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree_->viewport(), &release);
  }

  // An input given while rows were read, answered; null for one that came after.
  void Answer(const Clock::time_point* posted) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (posted != nullptr)
        latencies_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - *posted).count());
      waiting_ = false;
    }
    answered_.notify_one();
  }

  FileListWindow* window_;
  QTreeWidget* tree_;
  size_t wanted_;
  int32 from_ = 0;
  Clock::time_point posted_;
  std::string expected_;
  std::mutex mutex_;
  std::condition_variable answered_;
  bool waiting_ = false;
  std::vector<double> latencies_;
};

double At(const std::vector<double>& sorted, double share) {
  return sorted[std::min(sorted.size() - 1, size_t(double(sorted.size()) * share))];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) return 2;
  const size_t wanted = argc == 3 ? size_t(std::atoi(argv[2])) : 200;
  FileListWindow window(argv[1]);
  if (!window.Ready() || wanted == 0) return 1;
  const int rows = int(window.List()->CountRows());
  WidgetOf(window.List())->setFocus();
  Answers answers(&window, wanted);
  std::jthread user([&] {
    std::mt19937 random(25);
    std::uniform_int_distribution<int> pause(50, 150);
    for (int given = 0; answers.WaitForAnswer(); ++given) {
      std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
      answers.Posted();
      // Two keys, then a click.
      QCoreApplication::postEvent(&answers, new InputEvent(given % 3 == 2, Clock::now()));
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
  });
  QCoreApplication::exec();
  std::vector<double> latencies = answers.Latencies();
  std::sort(latencies.begin(), latencies.end());
  printf("rows=%d\ncores=%u\nanswers=%zu\n", rows, AllowedCores(), latencies.size());
  printf("answer_median_ms=%.2f\nanswer_p99_ms=%.2f\nanswer_worst_ms=%.2f\n", At(latencies, 0.5), At(latencies, 0.99),
         latencies.back());
  return 0;
}
