#pragma once

#include "platform/interface/Control.h"

class QRadioButton;

// Radio buttons with the same parent form one group, of which one is on. Every click turns the
// button on and sends its message, also when it already was on.
class BRadioButton : public BControl {
 public:
  BRadioButton(BRect frame, const char* name, const char* label, BMessage* message,
               uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

  void SetValue(int32 value) override;
  int32 Value() const override;
  // A click: on, then the message.
  status_t Invoke(BMessage* message = nullptr) override;
  // Tab stops once at a group: one added after other controls follows its group in the order.
  void AttachedToWindow() override;

 private:
  QRadioButton* button_;
};
