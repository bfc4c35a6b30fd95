/*
 * Wraps a Qt push button as a control: a click goes to Invoke, and the label's font is fitted to
 * the frame once, at construction.
 */
#include "platform/interface/Button.h"

#include <QPushButton>

#include "platform/interface/FixedLook.h"

namespace {

QPushButton* NewPushButton(BControl* control, const char* label) {
  auto* button = new QPushButton(QString::fromUtf8(label ? label : ""));
  // Return presses a focused button, as Space does.
  button->setAutoDefault(true);
  QObject::connect(button, &QPushButton::clicked, [control] { control->Invoke(); });
  return button;
}

}  // namespace

BButton::BButton(BRect frame, const char* name, const char* label, BMessage* message, uint32 resizingMode, uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags, NewPushButton(this, label)) {
  // Width() is the distance between the edge pixels: a frame from 0 to 79 gives 79 but covers 80,
  // hence the + 1.
  platform::FitLabel(static_cast<QPushButton*>(Widget()), QRect(0, 0, int(frame.Width()) + 1, int(frame.Height()) + 1));
}
