#pragma once

#include "platform/interface/InterfaceDefs.h"
#include "platform/interface/Rect.h"

class BTextControl;
class BView;

// Gives a text control the readout look: amber text in the plain font on a black box.
void StyleDisplayField(BTextControl* field, alignment text_alignment = B_ALIGN_RIGHT);

// A display field without label or text, added to the panel: it sends the code when an edit is
// committed.
BTextControl* NewDisplayField(BView* panel, const char* name, uint32 code, BRect frame);
