#pragma once

#include "views/PanelView.h"

// The panel of Time Code Calc: the three rows read as a written sum.
class CodeDrawView : public PanelView {
 public:
  using PanelView::PanelView;

  void Draw(BRect updateRect) override;
};
