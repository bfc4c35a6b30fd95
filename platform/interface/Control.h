#pragma once

#include "platform/app/Invoker.h"
#include "platform/interface/View.h"

// A view that sends its message to its window when the user uses it.
class BControl : public BView, public BInvoker {
 public:
  BControl(BRect frame, const char* name, const char* label, BMessage* message, uint32 resizingMode,
           uint32 flags, QWidget* widget);

  const char* Label() const { return label_.c_str(); }

 protected:
  BLooper* DefaultTarget() const override;

 private:
  std::string label_;
};
