#pragma once

#include "views/PanelView.h"

// The panel of Time Code Calc: the three rows read as a written sum.
class CodeDrawView : public PanelView {
 public:
  CodeDrawView(BRect frame, const char* name);

  void Draw(BRect updateRect) override;
};
