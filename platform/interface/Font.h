/*
 * Describes a font as a plain value of family name, boldness and pixel size; CopyFrom merges the
 * properties a bit mask selects from another font into it.
 */
#pragma once

#include <string>

#include "platform/support/SupportDefs.h"

enum : uint32 {
  B_FONT_FAMILY_AND_STYLE = 1 << 0,
  B_FONT_SIZE = 1 << 1,
  // Has every bit set, so a property given a new bit would be included too.
  B_FONT_ALL = 0xffffffff,
};

// Sizes are pixel sizes.
class BFont {
 public:
  // The family must not be null, as std::string can't be built from a null pointer.
  BFont(const char* family = "DejaVu Sans", bool bold = false, float size = 12)
      : family_(family), bold_(bold), size_(size) {}

  void SetSize(float size) { size_ = size; }
  float Size() const { return size_; }
  const char* Family() const { return family_.c_str(); }
  bool IsBold() const { return bold_; }
  // Takes from `other` the properties named by the mask.
  void CopyFrom(const BFont& other, uint32 properties);
  bool operator==(const BFont&) const = default;

 private:
  std::string family_;
  bool bold_;
  float size_;
};

extern const BFont* be_plain_font;
extern const BFont* be_bold_font;
extern const BFont* be_fixed_font;
