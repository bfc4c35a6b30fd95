#pragma once

#include "platform/interface/InterfaceDefs.h"
#include "platform/interface/Rect.h"

class BTextControl;
class BView;

// Gives a text control the readout look: amber text in the plain font on a black box.
void StyleDisplayField(BTextControl* field, alignment text_alignment = B_ALIGN_RIGHT);

// A new text control without a label that sends `code` when committed, added to the panel and
// given the readout look.
BTextControl* AddDisplayField(BView* panel, const char* name, const char* text, uint32 code, BRect frame,
                              alignment text_alignment = B_ALIGN_RIGHT);
