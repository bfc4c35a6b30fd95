#pragma once

#include "platform/interface/InterfaceDefs.h"

class BTextControl;

// Gives a text control the readout look: amber text in the plain font on a black box.
void StyleDisplayField(BTextControl* field, alignment text_alignment = B_ALIGN_RIGHT);
