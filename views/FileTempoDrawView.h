#pragma once

#include "views/PanelView.h"

// The panel of File Tempo Calc: one audio file's length, its detected and stored tempos, and
// the loop reading.
class FileTempoDrawView : public PanelView {
 public:
  FileTempoDrawView(BRect frame, const char* name);

  void Draw(BRect updateRect) override;
};
