#pragma once

#include "views/PanelView.h"

// The panel of Patch Change Calc.
class PatchDrawView : public PanelView {
 public:
  using PanelView::PanelView;

  void Draw(BRect updateRect) override;
};
