// The yardstick for start-up, memory and repaint latency: a plain Qt window of the calculator's
// size in the same style. `minimal_window startup` shows it empty; `minimal_window latency`
// shows a tempo field and nineteen fields that Enter fills directly, as a program without our
// layer would.
#include <QApplication>
#include <QLineEdit>
#include <QStyleFactory>
#include <QWidget>
#include <string>
#include <vector>

#include "bench/Probe.h"

constexpr int kLatencyRounds = 200;

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  QApplication qt(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QWidget window;
  window.setGeometry(20, 20, 733, 321);
  if (mode == "startup") {
    window.show();
    bench::ReportStartUp();
    return qt.exec();
  }
  auto* tempo = new QLineEdit(&window);
  tempo->setGeometry(20, 65, 81, 26);
  std::vector<QWidget*> results;
  for (int i = 0; i < 19; ++i) {
    auto* field = new QLineEdit(&window);
    field->setGeometry(40 + 100 * (i % 7), 135 + 60 * (i / 7), 73, 26);
    results.push_back(field);
  }
  QObject::connect(tempo, &QLineEdit::returnPressed, [&] {
    const float whole = 240000.0f / tempo->text().toFloat();
    for (size_t i = 0; i < results.size(); ++i)
      static_cast<QLineEdit*>(results[i])->setText(QString::number(whole / float(i + 1), 'f', 2));
  });
  bench::WhenFirstPainted([&] {
    bench::ReportCommitLatency(tempo, results, kLatencyRounds);
    qt.quit();
  });
  window.show();
  return qt.exec();
}
