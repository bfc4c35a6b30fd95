#pragma once

#include "platform/interface/GraphicsDefs.h"
#include "platform/interface/InterfaceDefs.h"
#include "platform/interface/Rect.h"

class BFont;
class BStringView;
class BView;

// A line of status text added to a panel, in 12 points: a file's name, its facts, an error.
BStringView* NewTextLine(BView* panel, const char* name, BRect frame, const BFont* font, rgb_color color,
                         alignment align, const char* initial = "");
