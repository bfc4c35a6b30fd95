#pragma once

#include "views/PanelView.h"

// The panel of Delay Calc.
class DelayDrawView : public PanelView {
 public:
  using PanelView::PanelView;

  void Draw(BRect updateRect) override;
};
