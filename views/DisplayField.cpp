#include "views/DisplayField.h"

#include "platform/interface/TextControl.h"
#include "views/Colors.h"

void StyleDisplayField(BTextControl* field, alignment text_alignment) {
  field->SetAlignment(B_ALIGN_LEFT, text_alignment);
  if (!field->LockLooper()) return;
  BTextView* text = field->TextView();
  text->SetViewColor(kBlack);
  text->SetHighColor(kGreen);
  text->SetLowColor(kGreen);
  text->SetFontAndColor(be_plain_font, B_FONT_ALL, &kAmber);
  field->UnlockLooper();
}
