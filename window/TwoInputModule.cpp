/*
 * Builds three fields and fills the third from the first two with a calculation that the caller
 * supplies.
 */
#include "window/TwoInputModule.h"

#include "platform/interface/TextControl.h"
#include "window/NewDisplayField.h"

namespace {
// Indexed like the layout: first input, second input, result.
const BRect kFrames[] = {{20, 75, 100, 100}, {20, 145, 100, 170}, {130, 235, 190, 270}};
}  // namespace

TwoInputFields NewTwoInputFields(BView* panel, const TwoInputFieldLayout (&layout)[3]) {
  BTextControl* fields[3];
  for (int i = 0; i < 3; ++i)
    fields[i] = NewDisplayField(panel, layout[i].name, layout[i].accessible_name, layout[i].code, kFrames[i],
                                layout[i].initial_text);
  return {fields[0], fields[1], fields[2]};
}

void HandleTwoInputCode(const TwoInputFields& fields, uint32 code, TwoInputCalc calc) {
  // Any other code recomputes, so callers must pass on only the codes of these fields.
  if (code == fields.result->Command()) return;
  fields.result->SetText(calc(fields.first->Text(), fields.second->Text()).c_str());
}
