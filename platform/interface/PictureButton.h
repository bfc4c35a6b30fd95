#pragma once

#include <memory>

#include "platform/interface/Control.h"
#include "platform/interface/Picture.h"

// A one-state button drawn by two pictures: the off picture, and the on picture while it is held
// down. A click, a press and a release over the button, sends its message; it does not stay down.
// The button keeps copies of the pictures.
class BPictureButton : public BControl {
 public:
  BPictureButton(BRect frame, const char* name, BPicture* off, BPicture* on, BMessage* message,
                 uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

  void Draw(BRect update) override;
  void MouseDown(BPoint where) override;
  void MouseUp(BPoint where) override;

 private:
  std::unique_ptr<BPicture> off_;
  std::unique_ptr<BPicture> on_;
};
