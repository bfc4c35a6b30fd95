#pragma once

#include <string>

#include "platform/support/SupportDefs.h"
#include "window/Module.h"

class BTextControl;

// A module that shows one result computed from two inputs, all three display fields: Delay Calc
// and Time Stretch Calc, whose fields stand at the same frames on their own panels.
struct TwoInputFieldLayout {
  const char* name;
  const char* accessible_name;
  uint32 code;
  const char* initial_text;
};

// Whether the code is one of the three fields'.
inline bool IsLayoutCode(const TwoInputFieldLayout (&layout)[3], uint32 code) {
  return layout[0].code == code || layout[1].code == code || layout[2].code == code;
}

using TwoInputCalc = std::string (*)(const char* first, const char* second);

class TwoInputModule : public Module {
 public:
  // Builds the fields in the order first input, second input, result.
  TwoInputModule(const ModuleContext& context, const TwoInputFieldLayout (&layout)[3], TwoInputCalc calc);

  // A commit of either input writes the result from both inputs' current texts. The result field
  // is never read back: its commit changes nothing.
  void MessageReceived(BMessage* message) override;

 private:
  TwoInputCalc calc_;
  BTextControl* first_ = nullptr;
  BTextControl* second_ = nullptr;
  BTextControl* result_ = nullptr;
};
