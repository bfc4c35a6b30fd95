#include "views/AboutBoxWindow.h"

AboutBoxWindow::AboutBoxWindow(BRect frame)
    : BWindow(frame, "About Box", B_BORDERED_WINDOW, B_NOT_RESIZABLE, B_CURRENT_WORKSPACE) {}

BRect AboutBoxFrame(BRect screen) {
  // The screen's size in pixels: its frame is inclusive.
  float centre_x = (screen.Width() + 1) * 0.5f;
  float centre_y = (screen.Height() + 1) * 0.5f;
  return BRect(centre_x - 149, centre_y - 150, centre_x + 149, centre_y + 150);
}
