#pragma once

#include "views/PanelView.h"

// The panel of Note Frequency Calc.
class FreqDrawView : public PanelView {
 public:
  using PanelView::PanelView;

  void Draw(BRect updateRect) override;
};
