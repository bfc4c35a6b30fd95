#pragma once

#include "platform/app/Invoker.h"
#include "platform/interface/View.h"

// A view that sends its message to its window when the user uses it.
enum : int32 { B_CONTROL_OFF = 0, B_CONTROL_ON = 1 };

class BControl : public BView, public BInvoker {
 public:
  BControl(BRect frame, const char* name, const char* label, BMessage* message, uint32 resizingMode, uint32 flags,
           QWidget* widget);

  const char* Label() const { return label_.c_str(); }
  virtual void SetValue(int32 value) { value_ = value; }
  virtual int32 Value() const { return value_; }

 protected:
  BLooper* DefaultTarget() const override;

 private:
  std::string label_;
  int32 value_ = B_CONTROL_OFF;
};
