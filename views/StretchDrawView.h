#pragma once

#include "views/PanelView.h"

// The panel of Time Stretch Calc.
class StretchDrawView : public PanelView {
 public:
  using PanelView::PanelView;

  void Draw(BRect updateRect) override;
};
