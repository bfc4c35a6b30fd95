#pragma once

#include <string>

#include "platform/interface/View.h"

// A line of static text in the view's font and high colour.
class BStringView : public BView {
 public:
  BStringView(BRect frame, const char* name, const char* text, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
              uint32 flags = B_WILL_DRAW);

  void SetText(const char* text);
  const char* Text() const { return text_.c_str(); }
  void SetAlignment(alignment align);
  alignment Alignment() const { return alignment_; }

  void Draw(BRect update) override;

 private:
  std::string text_;
  alignment alignment_ = B_ALIGN_LEFT;
};
