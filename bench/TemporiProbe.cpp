// The real program measured as the yardstick is: `tempori_probe startup` starts it as main does
// and reports the first paint and the idle memory; `tempori_probe latency` commits the tempo of
// Note Length Calc and waits for its nineteen lengths to repaint; `tempori_probe import FILE`
// imports one file in a process of its own, for timing against ffprobe; `tempori_probe extra`
// opens a second window with "New Window" once the first has painted, and reports its cost.
#include <QLineEdit>
#include <string>
#include <vector>

#include "app/TemporiApp.h"
#include "bench/ImportSteps.h"
#include "bench/Probe.h"
#include "platform/app/AppDefs.h"
#include "platform/interface/TextControl.h"
#include "platform/interface/Window.h"
#include "platform/testing/Testing.h"

namespace {

constexpr int kLatencyRounds = 200;

// The tempo field and the note-length fields beside it on the Note Length panel.
void MeasureNoteLengths(BWindow* window) {
  BView* tempo = window->FindView("BpmTextControl");
  std::vector<QWidget*> lengths;
  BView* panel = tempo->Parent();
  for (int32 i = 0; i < panel->CountChildren(); ++i) {
    BView* child = panel->ChildAt(i);
    if (child != tempo && dynamic_cast<BTextControl*>(child) != nullptr) lengths.push_back(WidgetOf(child));
  }
  bench::ReportCommitLatency(static_cast<QLineEdit*>(WidgetOf(tempo)), lengths, kLatencyRounds);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "import") return argc > 2 && ImportFacts(argv[2]) > 0 ? 0 : 1;
  TemporiApp app;
  if (mode == "startup") bench::ReportStartUp();
  if (mode == "extra") bench::ReportExtraWindow([&app] { app.WindowAt(0)->PostMessage(FourCC("flnw")); });
  if (mode == "latency")
    bench::WhenFirstPainted([&app] {
      MeasureNoteLengths(app.WindowAt(0));
      app.PostMessage(B_QUIT_REQUESTED);
    });
  app.Run();
  return 0;
}
