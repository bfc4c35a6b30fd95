#include "platform/interface/StatusBar.h"

#include <QProgressBar>
#include <algorithm>
#include <cmath>

namespace {
// The Qt bar counts in whole steps; this many make the bar smooth at any width it has here.
constexpr int kSteps = 1000;
}  // namespace

BStatusBar::BStatusBar(BRect frame, const char* name, uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags, new QProgressBar) {
  auto* bar = static_cast<QProgressBar*>(Widget());
  bar->setRange(0, kSteps);
  bar->setTextVisible(false);
  ShowValue();
}

void BStatusBar::SetMaxValue(float max) {
  max_ = std::isfinite(max) && max > 0 ? max : 100;
  SetTo(value_);
}

void BStatusBar::SetTo(float value) {
  value_ = std::isfinite(value) ? std::clamp(value, 0.0f, max_) : 0;
  ShowValue();
}

void BStatusBar::ShowValue() {
  static_cast<QProgressBar*>(Widget())->setValue(int(std::lround(double(value_) / double(max_) * kSteps)));
}
