#include "bench/Probe.h"

#include <stdio.h>
#include <time.h>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <memory>

namespace bench {
namespace {

// Calls `then` with the time at which the first paint event that `accept` admits had been
// handled and the window's paint had gone to the display.
class PaintWatch : public QObject {
 public:
  PaintWatch(std::function<bool(QObject*)> accept, std::function<void(int64_t)> then)
      : accept_(std::move(accept)), then_(std::move(then)) {}

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint && !fired_ && accept_(object)) {
      fired_ = true;
      // Handled once the paint has been flushed, before the work that the program posted
      // meanwhile (a window sets up MIDI after its first paint), which is not the paint's.
      QCoreApplication::postEvent(this, new QEvent(kPainted), Qt::HighEventPriority);
    }
    return false;
  }
  bool event(QEvent* event) override {
    if (event->type() != kPainted) return QObject::event(event);
    const int64_t painted = MonotonicMicros();
    // From a timer: `then_` may run event loops of its own, which would not see the events
    // posted before it.
    QTimer::singleShot(0, this, [this, painted] { then_(painted); });
    return true;
  }

 private:
  static constexpr QEvent::Type kPainted = QEvent::User;
  std::function<bool(QObject*)> accept_;
  std::function<void(int64_t)> then_;
  bool fired_ = false;
};

long ResidentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return -1;
}

// Calls `then` with the time of the first widget's paint.
void WhenFirstPaintedAt(std::function<void(int64_t)> then) {
  qApp->installEventFilter(new PaintWatch([](QObject* object) { return object->isWidgetType(); }, std::move(then)));
}

}  // namespace

int64_t MonotonicMicros() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

void WhenFirstPainted(std::function<void()> then) {
  WhenFirstPaintedAt([then = std::move(then)](int64_t) { then(); });
}

void ReportStartUp() {
  WhenFirstPaintedAt([](int64_t painted) {
    printf("first_paint_us=%lld\n", static_cast<long long>(painted));
    QTimer::singleShot(1000, [] {
      printf("rss_kb=%ld\n", ResidentKilobytes());
      fflush(stdout);
      std::_Exit(0);
    });
  });
}

void ReportExtraWindow(std::function<void()> open) {
  WhenFirstPainted([open = std::move(open)] {
    QTimer::singleShot(500, [open] {
      const QWidget* first = QApplication::topLevelWidgets().value(0);
      const long before = ResidentKilobytes();
      const int64_t start = MonotonicMicros();
      qApp->installEventFilter(new PaintWatch(
          [first](QObject* object) {
            auto* widget = qobject_cast<QWidget*>(object);
            return widget != nullptr && widget->window() != first && widget->window()->isVisible();
          },
          [start, before](int64_t painted) {
            printf("extra_window_us=%lld\n", static_cast<long long>(painted - start));
            QTimer::singleShot(1000, [before] {
              printf("extra_window_kb=%ld\n", ResidentKilobytes() - before);
              fflush(stdout);
              std::_Exit(0);
            });
          }));
      open();
    });
  });
}

void ReportCommitLatency(QLineEdit* input, const std::vector<QWidget*>& results, int rounds) {
  for (int round = 0; round < rounds; ++round) {
    input->setText(round % 2 == 0 ? QStringLiteral("121") : QStringLiteral("120"));
    QEventLoop loop;
    size_t painted = 0;
    int64_t done = 0;
    std::vector<std::unique_ptr<PaintWatch>> watches;
    for (QWidget* result : results) {
      watches.push_back(std::make_unique<PaintWatch>([](QObject*) { return true; },
                                                     [&](int64_t at) {
                                                       if (++painted < results.size()) return;
                                                       done = at;
                                                       loop.quit();
                                                     }));
      result->installEventFilter(watches.back().get());
    }
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    const int64_t start = MonotonicMicros();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(input, &enter);
    loop.exec();
    printf("latency_us=%lld\n", done != 0 ? static_cast<long long>(done - start) : -1LL);
  }
  fflush(stdout);
}

}  // namespace bench
