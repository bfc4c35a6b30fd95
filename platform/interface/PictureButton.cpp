/*
 * Uses the control's value as the pressed state: a press turns it on, a release turns it off, and
 * both repaint with the matching picture.
 */
#include "platform/interface/PictureButton.h"

namespace {
std::unique_ptr<BPicture> CopyOf(const BPicture* picture) {
  // A null picture becomes an empty one, so Draw has a picture for both states.
  return picture != nullptr ? std::make_unique<BPicture>(*picture) : std::make_unique<BPicture>();
}
}  // namespace

BPictureButton::BPictureButton(BRect frame, const char* name, BPicture* off, BPicture* on, BMessage* message,
                               uint32 resizingMode, uint32 flags)
    : BControl(frame, name, nullptr, message, resizingMode, flags, nullptr), off_(CopyOf(off)), on_(CopyOf(on)) {
  SetViewColor(B_TRANSPARENT_COLOR);
}

void BPictureButton::Draw(BRect) { DrawPicture(Value() == B_CONTROL_ON ? on_.get() : off_.get(), BPoint(0, 0)); }

void BPictureButton::MouseDown(BPoint) {
  SetValue(B_CONTROL_ON);
  Invalidate();
}

void BPictureButton::MouseUp(BPoint where) {
  // A release while the button is not held sends nothing.
  if (Value() != B_CONTROL_ON) return;
  SetValue(B_CONTROL_OFF);
  Invalidate();
  if (Bounds().Contains(where)) Invoke();
}
