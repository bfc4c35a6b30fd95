#pragma once

#include "platform/interface/View.h"

// A bar that fills as a long task goes on, from 0 to its maximum value.
class BStatusBar : public BView {
 public:
  BStatusBar(BRect frame, const char* name, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
             uint32 flags = B_WILL_DRAW);

  void SetMaxValue(float max);
  float MaxValue() const { return max_; }
  // Sets the value, kept between 0 and the maximum.
  void SetTo(float value);
  void Reset() { SetTo(0); }
  float CurrentValue() const { return value_; }

 private:
  void ShowValue();

  float max_ = 100;
  float value_ = 0;
};
