#pragma once

#include "views/PanelView.h"

// The panel of Patch Change Calc.
class PatchDrawView : public PanelView {
 public:
  PatchDrawView(BRect frame, const char* name);

  void Draw(BRect updateRect) override;
};
