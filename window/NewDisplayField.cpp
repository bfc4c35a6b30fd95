/*
 * Creates the modules' editable readouts and reads their numbers back. The panel owns each field
 * once it is added; the returned pointer is only borrowed.
 */
#include "window/NewDisplayField.h"

#include "calc/NumberText.h"
#include "platform/app/Message.h"
#include "platform/interface/TextControl.h"
#include "views/DisplayField.h"

BTextControl* NewDisplayField(BView* panel, const char* name, const char* accessible_name, uint32 code, BRect frame,
                              const char* text) {
  auto* field = new BTextControl(frame, name, nullptr, text, new BMessage(code), B_FOLLOW_LEFT | B_FOLLOW_TOP,
                                 B_WILL_DRAW | B_NAVIGABLE);
  field->SetAccessibleName(accessible_name);
  panel->AddChild(field);
  StyleDisplayField(field);
  return field;
}

// Parses the current text at each call, so nothing is cached between edits.
float DisplayFieldValue(const BTextControl* field) { return calc::ReadReal(field->Text()); }
