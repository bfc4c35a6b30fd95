#pragma once

#include "platform/interface/Window.h"

// The about box's window: a plain border without a title tab or close box; a click in it
// hides it again.
class AboutBoxWindow : public BWindow {
 public:
  explicit AboutBoxWindow(BRect frame);
};

// The about box's frame, 298 by 300, centred on a screen with the given frame.
BRect AboutBoxFrame(BRect screen);
