/*
 * Makes status lines that belong to their panel once added.
 */
#include "window/NewTextLine.h"

#include "platform/interface/StringView.h"

BStringView* NewTextLine(BView* panel, const char* name, BRect frame, const BFont* font, rgb_color color,
                         alignment align, const char* initial) {
  auto* line = new BStringView(frame, name, initial);
  line->SetFont(font);
  // SetFont brings the font's own size along, so the size must follow it.
  line->SetFontSize(12);
  line->SetHighColor(color);
  line->SetAlignment(align);
  panel->AddChild(line);
  return line;
}
