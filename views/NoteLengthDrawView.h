#pragma once

#include "views/PanelView.h"

// The panel of Note Length Calc and Tap tempo: frame lines and a note glyph beside each field.
class NoteLengthDrawView : public PanelView {
 public:
  NoteLengthDrawView(BRect frame, const char* name);

  void Draw(BRect updateRect) override;
};
