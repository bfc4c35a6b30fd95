#pragma once

#include "views/PanelView.h"

// The panel of Delay Calc.
class DelayDrawView : public PanelView {
 public:
  DelayDrawView(BRect frame, const char* name);

  void Draw(BRect updateRect) override;
};
