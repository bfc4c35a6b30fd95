/*
 * Adds or subtracts two time codes and shows the result both as four numbers and as real time. The
 * constructor builds the sign, the format menu with its two radio buttons, and a grid of three
 * rows by four fields, whose message codes come back to MessageReceived. Format and operation
 * codes only update format_ and operation_; a code from an operand field runs ProcessTimeCode,
 * which reads both settings, computes from the first two rows and writes the third row and the
 * line beneath it.
 */
#include "window/time_code/TimeCodeModule.h"

#include <string>

#include "calc/NumberText.h"
#include "calc/RealTime.h"
#include "platform/app/Message.h"
#include "platform/interface/MenuField.h"
#include "platform/interface/MenuItem.h"
#include "platform/interface/PopUpMenu.h"
#include "platform/interface/RadioButton.h"
#include "platform/interface/StringView.h"
#include "platform/interface/TextControl.h"
#include "platform/media/TimeCode.h"
#include "views/DisplayField.h"
#include "window/NewDisplayField.h"

namespace {

// Pairs a menu label with the type handed to BTimeCode. The position in the table matters as much
// as the content, because format_ indexes it.
struct Format {
  const char* label;
  timecode_type type;
};

// In the order of codes::kFormats.
constexpr Format kFormats[] = {
    {"18 Frame - Super8", B_TIMECODE_18},
    {"24 Frame - Film", B_TIMECODE_24},
    {"25 Frame - PAL", B_TIMECODE_25},
    {"30 Frame Non-Drop", B_TIMECODE_30},
    {"30 Frame Drop2 - NTSC", B_TIMECODE_30_DROP_2},
    {"30 Frame Drop4 - Brazil", B_TIMECODE_30_DROP_4},
    {"75 Frame - CD Audio", B_TIMECODE_75},
    {"100 Frame", B_TIMECODE_100},
    {"23.976 Frame", B_TIMECODE_23_976},
    {"29.97 Frame Non-Drop", B_TIMECODE_29_97},
    {"48 Frame", B_TIMECODE_48},
    {"50 Frame", B_TIMECODE_50},
    {"59.94 Frame Non-Drop", B_TIMECODE_59_94},
    {"59.94 Frame Drop", B_TIMECODE_59_94_DROP_4},
    {"60 Frame", B_TIMECODE_60},
};
// One index serves both tables, so a format added to one must be added to the other. This catches
// a difference in length only; matching order has to be kept by hand.
static_assert(std::size(kFormats) == std::size(codes::kFormats));

// What the fields of one column share: the stem of the control name, the spoken name, and the left
// edge in the panel.
struct Column {
  const char* name;
  const char* accessible_name;
  float left;
};

constexpr Column kColumns[] = {
    {"Hour", "Hours", 111}, {"Minute", "Minutes", 151}, {"Second", "Seconds", 191}, {"Frame", "Frames", 231}};
// Indexed by row like kRowNames. The result stands 50 below the second operand, where the operands
// are 40 apart.
constexpr float kRowTops[] = {147, 187, 237};
// What a field's accessible name says of its row: "Hours, first time code".
constexpr const char* kRowNames[] = {"first time code", "second time code", "result"};
constexpr float kFieldWidth = 30;
constexpr float kFieldHeight = 20;
constexpr float kPlusSize = 18;
constexpr float kMinusSize = 22;
constexpr float kRealTimeSize = 14;

}  // namespace

TimeCodeModule::TimeCodeModule(const ModuleContext& context) : Module(context) {
  BuildTimeCodeSign();
  BuildTimeCodeSelectors();
  BuildTimeCodeFields();
}

// The result row's codes are owned as well, though MessageReceived takes no action on them.
bool TimeCodeModule::Owns(uint32 code) {
  return IsOneOf(code, codes::kFormats) || code == codes::kAdd || code == codes::kSubtract ||
         IsOneOf(code, codes::kTimeCodeFields[0]) || IsOneOf(code, codes::kTimeCodeFields[1]) ||
         IsOneOf(code, codes::kTimeCodeFields[2]);
}

void TimeCodeModule::BuildTimeCodeSign() {
  // Kept in a member because MessageReceived changes its text and size later. The plus shown here
  // has to match the initial value of operation_.
  PlusMinusString =
      new BStringView(BRect(73, 165, 87, 182), "PlusMinusString", "+", B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW);
  PlusMinusString->SetFont(be_bold_font);
  PlusMinusString->SetFontSize(kPlusSize);
  PlusMinusString->SetAlignment(B_ALIGN_CENTER);
  panel_.AddChild(PlusMinusString);
}

void TimeCodeModule::BuildTimeCodeSelectors() {
  // No item is marked at start: the title names the format selected at start.
  auto* menu = new BPopUpMenu("30 Frame Non-Drop", true, true, B_ITEMS_IN_COLUMN);
  // Each item carries the code at its own index, which MessageReceived searches for to get the
  // index back. The title set above must name the entry that format_ starts with, index 3.
  for (size_t i = 0; i < std::size(kFormats); ++i)
    menu->AddItem(new BMenuItem(kFormats[i].label, new BMessage(codes::kFormats[i]), 0, 0));
  auto* field = new BMenuField(BRect(50, 70, 190, 100), "CodeMenuField", nullptr, menu, B_FOLLOW_LEFT | B_FOLLOW_TOP,
                               B_WILL_DRAW | B_NAVIGABLE);
  field->SetAccessibleName("Time Code Format");
  panel_.AddChild(field);

  auto* add = new BRadioButton(BRect(220, 55, 235, 75), "AddRadio", nullptr, new BMessage(codes::kAdd));
  // Matches the initial operation_, so the first computation does what the buttons show. Both
  // buttons are children of the same panel, which is what makes them exclude each other.
  add->SetValue(B_CONTROL_ON);
  add->SetAccessibleName("Add");
  panel_.AddChild(add);
  auto* subtract = new BRadioButton(BRect(220, 75, 235, 95), "SubRadio", nullptr, new BMessage(codes::kSubtract));
  subtract->SetAccessibleName("Subtract");
  panel_.AddChild(subtract);
}

void TimeCodeModule::BuildTimeCodeFields() {
  for (size_t row = 0; row < time_code_fields_.size(); ++row) {
    const char digit = char('1' + row);
    for (size_t column = 0; column < time_code_fields_[row].size(); ++column) {
      const Column& col = kColumns[column];
      // Row 0, column 0 gives "Hour1TextControl" and the accessible name "Hours, first time code".
      // The std::string in the middle is needed: adding the char straight to the name pointer
      // would move the pointer instead of joining text.
      const std::string name = col.name + std::string(1, digit) + "TextControl";
      const std::string accessible_name = col.accessible_name + std::string(", ") + kRowNames[row];
      // The frame field of the result row, for example, spans 231 to 261 across and 237 to 257
      // down.
      const BRect frame(col.left, kRowTops[row], col.left + kFieldWidth, kRowTops[row] + kFieldHeight);
      BTextControl* field = NewDisplayField(&panel_, name.c_str(), accessible_name.c_str(),
                                            codes::kTimeCodeFields[row][column], frame, "00");
      StyleDisplayField(field, B_ALIGN_CENTER);  // the digits of a time code stand centred in their boxes
      time_code_fields_[row][column] = field;
    }
  }
  // Under the result, above the panel's bottom line; empty until a result is shown. Its text is
  // what a screen reader reads.
  RealTimeString =
      new BStringView(BRect(101, 263, 271, 284), "RealTimeString", "", B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW);
  RealTimeString->SetFontSize(kRealTimeSize);
  RealTimeString->SetAlignment(B_ALIGN_CENTER);
  panel_.AddChild(RealTimeString);
}

// Choosing the format or the operation changes what the next computation does, not the result
// shown; committing an operand computes, committing a result does nothing.
void TimeCodeModule::MessageReceived(BMessage* message) {
  const uint32 code = message->what;
  for (size_t i = 0; i < std::size(kFormats); ++i)
    if (codes::kFormats[i] == code) {
      // The loop bounds keep this a valid index into kFormats, which ProcessTimeCode relies on
      // without checking.
      format_ = i;
      return;
    }
  if (code == codes::kAdd || code == codes::kSubtract) {
    const Operation operation = code == codes::kAdd ? Operation::kAdd : Operation::kSubtract;
    // Choosing the current operation again leaves the sign untouched.
    if (operation_ == operation) return;
    operation_ = operation;
    const bool add = operation == Operation::kAdd;
    // The minus sign is drawn larger, so that it weighs as much as the plus.
    PlusMinusString->SetFontSize(add ? kPlusSize : kMinusSize);
    PlusMinusString->SetText(add ? "+" : "-");
    return;
  }
  // Stops before row 2, the result, so that only operands trigger a computation. Each field is
  // recognised by the command code it was created with.
  for (size_t operand = 0; operand < 2; ++operand)
    for (BTextControl* field : time_code_fields_[operand])
      if (field->Command() == code) ProcessTimeCode();
}

void TimeCodeModule::ProcessTimeCode() {
  const timecode_type type = kFormats[format_].type;

  // Builds a time code from one row, columns in the order hours, minutes, seconds, frames. Both
  // operands get the same type, so their frames count at the same rate.
  auto read = [this, type](size_t row) {
    const auto& fields = time_code_fields_[row];
    return BTimeCode(calc::ReadTruncated(fields[0]->Text()), calc::ReadTruncated(fields[1]->Text()),
                     calc::ReadTruncated(fields[2]->Text()), calc::ReadTruncated(fields[3]->Text()), type);
  };
  const BTimeCode first = read(0);
  const BTimeCode second = read(1);
  BTimeCode result(0, type);
  // At 30 frames non-drop, 0:0:1:20 plus 0:0:0:15 is 50 + 15 = 65 frames, and the result row shows
  // 0, 0, 2 and 5.
  result = operation_ == Operation::kAdd ? first + second : first - second;

  const int values[] = {result.Hours(), result.Minutes(), result.Seconds(), result.Frames()};
  for (size_t column = 0; column < std::size(values); ++column)
    time_code_fields_[2][column]->SetText(std::to_string(values[column]).c_str());
  // Taken from the result itself in milliseconds, not from the four numbers, since how long a
  // frame lasts depends on the format.
  RealTimeString->SetText(calc::RealTimeText(result.Milliseconds()).c_str());
}
