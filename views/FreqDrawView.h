#pragma once

#include "views/PanelView.h"

// The panel of Note Frequency Calc.
class FreqDrawView : public PanelView {
 public:
  FreqDrawView(BRect frame, const char* name);

  void Draw(BRect updateRect) override;
};
