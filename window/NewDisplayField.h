#pragma once

#include "platform/interface/Rect.h"
#include "platform/support/SupportDefs.h"

class BTextControl;
class BView;

// A display field added to a panel: a text control without a label, showing `text`, that sends
// `code` when the user commits an edit, with the readout look. Its accessible name is what the
// panel writes beside it, or says with a glyph.
BTextControl* NewDisplayField(BView* panel, const char* name, const char* accessible_name, uint32 code, BRect frame,
                              const char* text = nullptr);

// The number a display field shows, as the modules read their inputs.
float DisplayFieldValue(const BTextControl* field);
