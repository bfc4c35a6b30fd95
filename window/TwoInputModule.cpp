/*
 * Lays out two inputs and a result, and refills the result through the calculation function given
 * at construction.
 */
#include "window/TwoInputModule.h"

#include "platform/app/Message.h"
#include "platform/interface/TextControl.h"
#include "window/NewDisplayField.h"

namespace {
// Indexed like the layout: first input, second input, result.
const BRect kFrames[] = {{20, 75, 100, 100}, {20, 145, 100, 170}, {130, 235, 190, 270}};
}  // namespace

TwoInputModule::TwoInputModule(const ModuleContext& context, const TwoInputFieldLayout (&layout)[3], TwoInputCalc calc)
    : Module(context), calc_(calc) {
  BTextControl* fields[3];
  for (int i = 0; i < 3; ++i)
    fields[i] = NewDisplayField(&panel_, layout[i].name, layout[i].accessible_name, layout[i].code, kFrames[i],
                                layout[i].initial_text);
  first_ = fields[0];
  second_ = fields[1];
  result_ = fields[2];
}

void TwoInputModule::MessageReceived(BMessage* message) {
  // Every other code recomputes, so the caller must pass on only messages meant for this module.
  if (message->what == result_->Command()) return;
  result_->SetText(calc_(first_->Text(), second_->Text()).c_str());
}
