#pragma once

#include "views/PanelView.h"

// The panel of Loop/Sample Calc and the audio-file import.
class LoopDrawView : public PanelView {
 public:
  using PanelView::PanelView;

  void Draw(BRect updateRect) override;
};
