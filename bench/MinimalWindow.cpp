// The yardsticks for start-up, memory and repaint latency: plain Qt windows of the calculator's
// size in the same style. `minimal_window startup` shows an empty one; `minimal_window content`
// one with what the calculator holds (a menu bar, its fonts, eight panels tiled with the same
// JPEG, one shown, and as many line edits, push buttons and progress bars), built directly;
// `minimal_window latency` a tempo field and nineteen fields that Enter fills directly, as a
// program without our layer would.
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleFactory>
#include <QWidget>
#include <string>
#include <vector>

#include "bench/Probe.h"

namespace {

constexpr int kLatencyRounds = 200;
// The calculator's panels: Note Length (with Tap Tempo), Delay, Time Stretch, Loop/Sample, Time
// Code, Patch Change, Note Frequency, File Tempo.
struct PanelContent {
  int fields;
  int buttons;
  int progress_bars;
};
constexpr PanelContent kPanels[] = {{20, 1, 0}, {3, 0, 0}, {3, 0, 0},  {5, 2, 0},
                                    {12, 0, 0}, {3, 0, 0}, {10, 0, 0}, {5, 6, 1}};

class TiledPanel : public QWidget {
 public:
  TiledPanel(QWidget* parent, const QPixmap& tile) : QWidget(parent), tile_(tile) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawTiledPixmap(rect(), tile_);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 18));
    painter.drawText(20, 40, QStringLiteral("Tempo"));
  }

 private:
  QPixmap tile_;
};

void BuildContent(QWidget* window) {
  auto* bar = new QMenuBar(window);
  bar->setGeometry(0, 0, 733, 19);
  const std::vector<std::pair<const char*, int>> menus = {{"File", 6}, {"Modules", 7}, {"Port", 1}};
  for (const auto& [title, items] : menus) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(title));
    for (int i = 0; i < items; ++i)
      menu->addAction(QStringLiteral("Item %1").arg(i))->setShortcut(QKeySequence("Ctrl+" + QString::number(i)));
  }
  const QPixmap tile(QCoreApplication::applicationDirPath() + QStringLiteral("/images/metalback.jpg"));
  QPalette amber;
  amber.setColor(QPalette::Base, Qt::black);
  amber.setColor(QPalette::Text, QColor(255, 202, 0));
  bool first = true;
  for (const PanelContent& content : kPanels) {
    auto* panel = new TiledPanel(window, tile);
    panel->setGeometry(0, 19, 733, 302);
    for (int i = 0; i < content.fields; ++i) {
      auto* field = new QLineEdit(panel);
      field->setGeometry(40 + 100 * (i % 7), 60 + 40 * (i / 7), 73, 26);
      field->setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
      field->setPalette(amber);
    }
    for (int i = 0; i < content.buttons; ++i)
      (new QPushButton(QStringLiteral("Button %1").arg(i), panel))->setGeometry(40 + 100 * i, 240, 90, 24);
    for (int i = 0; i < content.progress_bars; ++i) (new QProgressBar(panel))->setGeometry(326, 108, 78, 14);
    panel->setVisible(first);
    first = false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  QApplication qt(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QWidget window;
  window.setGeometry(20, 20, 733, 321);
  if (mode == "startup" || mode == "content") {
    if (mode == "content") BuildContent(&window);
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
