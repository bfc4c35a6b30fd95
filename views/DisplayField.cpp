/*
 * Creates text controls with a shared readout look, attaching each to its panel before styling,
 * because the colours need a looper to lock.
 */
#include "views/DisplayField.h"

#include "platform/app/Message.h"
#include "platform/interface/TextControl.h"

namespace {
constexpr rgb_color kBlack = {0, 0, 0, 255};
constexpr rgb_color kGreen = {0, 255, 0, 255};
constexpr rgb_color kAmber = {255, 202, 0, 255};
}  // namespace

void StyleDisplayField(BTextControl* field, alignment text_alignment) {
  field->SetAlignment(B_ALIGN_LEFT, text_alignment);
  // Without a looper to lock, as when the field is in no window, only the alignment is set.
  if (!field->LockLooper()) return;
  BTextView* text = field->TextView();
  text->SetViewColor(kBlack);
  text->SetHighColor(kGreen);
  text->SetLowColor(kGreen);
  text->SetFontAndColor(be_plain_font, B_FONT_ALL, &kAmber);
  field->UnlockLooper();
}

BTextControl* NewDisplayField(BView* panel, const char* name, uint32 code, BRect frame) {
  auto* field = new BTextControl(frame, name, nullptr, nullptr, new BMessage(code), B_FOLLOW_LEFT | B_FOLLOW_TOP,
                                 B_WILL_DRAW | B_NAVIGABLE);
  // From here the panel owns the field.
  panel->AddChild(field);
  StyleDisplayField(field);
  return field;
}
