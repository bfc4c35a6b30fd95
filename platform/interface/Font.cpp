/*
 * Defines the three shared default fonts and the masked copy between fonts.
 */
#include "platform/interface/Font.h"

namespace {
const BFont kPlain("DejaVu Sans", false, 12);
const BFont kBold("DejaVu Sans", true, 12);
const BFont kFixed("DejaVu Sans Mono", false, 12);
}  // namespace

const BFont* be_plain_font = &kPlain;
const BFont* be_bold_font = &kBold;
const BFont* be_fixed_font = &kFixed;

void BFont::CopyFrom(const BFont& other, uint32 properties) {
  // Family and boldness share one bit, so neither can be copied without the other.
  if (properties & B_FONT_FAMILY_AND_STYLE) {
    family_ = other.family_;
    bold_ = other.bold_;
  }
  if (properties & B_FONT_SIZE) size_ = other.size_;
}
