#pragma once

#include "platform/interface/Control.h"

class QCheckBox;

// A check box with its label beside it. Every click turns it on or off and sends its message.
class BCheckBox : public BControl {
 public:
  BCheckBox(BRect frame, const char* name, const char* label, BMessage* message,
            uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

  void SetValue(int32 value) override;
  int32 Value() const override;
  // A click: turned over, then the message.
  status_t Invoke(BMessage* message = nullptr) override;

 private:
  QCheckBox* box_;
};
