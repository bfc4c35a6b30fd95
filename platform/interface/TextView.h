#pragma once

#include "platform/interface/Font.h"
#include "platform/interface/GraphicsDefs.h"

class QLineEdit;

// The editable text box of a text control: its colours and its text's font.
class BTextView {
 public:
  explicit BTextView(QLineEdit* edit) : edit_(edit) {}

  void SetViewColor(rgb_color color);
  rgb_color ViewColor() const;
  // High and low colour are kept for the caller; the selection shows the text and view colours
  // swapped.
  void SetHighColor(rgb_color color);
  rgb_color HighColor() const { return high_; }
  void SetLowColor(rgb_color color);
  rgb_color LowColor() const { return low_; }
  void SetFontAndColor(const BFont* font, uint32 properties = B_FONT_ALL, const rgb_color* color = nullptr);
  void GetFontAndColor(BFont* font, rgb_color* color) const;

 private:
  QLineEdit* edit_;
  BFont font_ = *be_plain_font;
  rgb_color high_ = {0, 0, 0, 255};
  rgb_color low_ = {255, 255, 255, 255};
};
