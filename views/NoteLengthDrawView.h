#pragma once

#include "views/PanelView.h"

// The panel of Note Length Calc and Tap tempo: frame lines and a note glyph beside each field.
class NoteLengthDrawView : public PanelView {
 public:
  using PanelView::PanelView;

  void Draw(BRect updateRect) override;
};
