#pragma once

#include "platform/interface/View.h"

// The view of one module; it fills the window below the menu bar.
class PanelView : public BView {
 public:
  PanelView(BRect frame, const char* name);

  // The default drawing settings every pass of Draw starts from.
  void AttachedToWindow() override;
};
