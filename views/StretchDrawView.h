#pragma once

#include "views/PanelView.h"

// The panel of Time Stretch Calc.
class StretchDrawView : public PanelView {
 public:
  StretchDrawView(BRect frame, const char* name);

  void Draw(BRect updateRect) override;
};
