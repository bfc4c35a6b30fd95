#pragma once

#include <memory>
#include <string>

#include "platform/interface/Control.h"
#include "platform/interface/TextView.h"

namespace platform {
class LineEdit;
}

// A one-line text field. It sends its message when the user commits an edit: Enter, or leaving
// the field after changing its text. SetText never sends.
class BTextControl : public BControl {
 public:
  BTextControl(BRect frame, const char* name, const char* label, const char* text, BMessage* message,
               uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
  ~BTextControl() override;

  const char* Text() const;
  void SetText(const char* text);
  void SetAlignment(alignment label, alignment text);
  void GetAlignment(alignment* label, alignment* text) const;
  BTextView* TextView() const { return text_view_.get(); }

 protected:
  int WidgetHeight() const override;

 private:
  friend class platform::LineEdit;

  platform::LineEdit* edit_;
  std::unique_ptr<BTextView> text_view_;
  alignment label_alignment_ = B_ALIGN_LEFT;
  alignment text_alignment_ = B_ALIGN_LEFT;
  mutable std::string text_;
};
