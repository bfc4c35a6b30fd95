#pragma once

#include <string>

#include "platform/support/SupportDefs.h"

class BTextControl;
class BView;

// A module that shows one result computed from two inputs, all three display fields: Delay Calc
// and Time Stretch Calc, whose fields stand at the same frames on their own panels.
struct TwoInputFieldLayout {
  const char* name;
  const char* accessible_name;
  uint32 code;
  const char* initial_text;
};

struct TwoInputFields {
  BTextControl* first = nullptr;
  BTextControl* second = nullptr;
  BTextControl* result = nullptr;
};

using TwoInputCalc = std::string (*)(const char* first, const char* second);

// Builds the fields in the order first input, second input, result.
TwoInputFields NewTwoInputFields(BView* panel, const TwoInputFieldLayout (&layout)[3]);

// A commit of either input writes the result from both inputs' current texts. The result field is
// never read back: its commit changes nothing.
void HandleTwoInputCode(const TwoInputFields& fields, uint32 code, TwoInputCalc calc);
