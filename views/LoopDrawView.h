#pragma once

#include "views/PanelView.h"

// The panel of Loop/Sample Calc and the audio-file import.
class LoopDrawView : public PanelView {
 public:
  LoopDrawView(BRect frame, const char* name);

  void Draw(BRect updateRect) override;
};
