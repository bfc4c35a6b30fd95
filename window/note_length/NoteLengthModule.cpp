#include "window/note_length/NoteLengthModule.h"

#include <algorithm>

#include "calc/NoteLength.h"
#include "midi/MidiFunctions.h"
#include "platform/app/Message.h"
#include "platform/interface/TextControl.h"
#include "platform/interface/Window.h"
#include "window/NewDisplayField.h"

namespace {

struct NoteField {
  const char* name;
  const char* accessible_name;  // the value the glyph beside the field stands for
  uint32 code;
  BRect frame;
};

// In row order of calc::NoteValueAt.
const NoteField kNoteFields[calc::kNoteLengthCount] = {
    {"WholeTextControl", "Whole", codes::kWhole, {40, 190, 112, 220}},
    {"HalfTextControl", "Half", codes::kHalf, {140, 190, 212, 220}},
    {"QuarterTextControl", "Quarter", codes::kQuarter, {240, 190, 312, 220}},
    {"EighthTextControl", "Eighth", codes::kEighth, {340, 190, 412, 220}},
    {"SixteenthTextControl", "Sixteenth", codes::kSixteenth, {440, 190, 512, 220}},
    {"ThirtysecondTextControl", "Thirty-second", codes::kThirtySecond, {540, 190, 612, 220}},
    {"SixtyfourthTextControl", "Sixty-fourth", codes::kSixtyFourth, {640, 190, 712, 220}},
    {"DotHalfTextControl", "Dotted half", codes::kDottedHalf, {140, 135, 212, 165}},
    {"DotQuarterTextControl", "Dotted quarter", codes::kDottedQuarter, {240, 135, 312, 165}},
    {"DotEighthTextControl", "Dotted eighth", codes::kDottedEighth, {340, 135, 412, 165}},
    {"DotSixteenthTextControl", "Dotted sixteenth", codes::kDottedSixteenth, {440, 135, 512, 165}},
    {"DotThirtysecondTextControl", "Dotted thirty-second", codes::kDottedThirtySecond, {540, 135, 612, 165}},
    {"DotSixtyfourthTextControl", "Dotted sixty-fourth", codes::kDottedSixtyFourth, {640, 135, 712, 165}},
    {"TriHalfTextControl", "Triplet half", codes::kTripletHalf, {140, 250, 212, 280}},
    {"TriQuarterTextControl", "Triplet quarter", codes::kTripletQuarter, {240, 250, 312, 280}},
    {"TriEighthTextControl", "Triplet eighth", codes::kTripletEighth, {340, 250, 412, 280}},
    {"TriSixteenthTextControl", "Triplet sixteenth", codes::kTripletSixteenth, {440, 250, 512, 280}},
    {"TriThirtysecondTextControl", "Triplet thirty-second", codes::kTripletThirtySecond, {540, 250, 612, 280}},
    {"TriSixtyfourthTextControl", "Triplet sixty-fourth", codes::kTripletSixtyFourth, {640, 250, 712, 280}},
};

constexpr uint32 kTapCodes[] = {codes::kTap,         codes::kSingleMode,    codes::kMeanMode,
                                codes::kAverageMode, codes::kMidiTapChoice, kMidiTap};
constexpr uint32 kClockCodes[] = {codes::kFollowClock, kClockTempo, codes::kSendClock};

}  // namespace

// In reading order, which Tab follows: the tempo, the tap controls and the clock's, then the note
// lengths row by row.
NoteLengthModule::NoteLengthModule(const ModuleContext& context) : Module(context) {
  BuildTempoField();
  BuildTapTempoControls();
  BuildMidiClockControls();
  BuildTapBoxControls();
  BuildNoteLengthControls();
}

bool NoteLengthModule::Owns(uint32 code) {
  const auto is_length = [code](const NoteField& field) { return field.code == code; };
  return code == codes::kTempo || std::any_of(std::begin(kNoteFields), std::end(kNoteFields), is_length) ||
         IsOneOf(code, kTapCodes) || IsOneOf(code, kClockCodes);
}

void NoteLengthModule::MessageReceived(BMessage* message) {
  if (IsOneOf(message->what, kTapCodes))
    HandleTapTempo(message->what);
  else if (IsOneOf(message->what, kClockCodes))
    HandleMidiClock(message->what);
  else
    HandleNoteLength(message->what);
}

// Built first: Tab goes from the tempo to the tap controls beside it, then to the lengths.
void NoteLengthModule::BuildTempoField() {
  BpmTextControl = NewDisplayField(&panel_, "BpmTextControl", "Tempo", codes::kTempo, BRect(20, 65, 100, 90));
}

// Added in the panel's reading order, so that Tab follows it: the dotted row, the plain row, the
// triplets, each from left to right.
void NoteLengthModule::BuildNoteLengthControls() {
  constexpr int kReadingOrder[calc::kNoteLengthCount] = {7, 8, 9, 10, 11, 12, 0,  1,  2, 3,
                                                         4, 5, 6, 13, 14, 15, 16, 17, 18};
  for (int row : kReadingOrder) {
    const NoteField& field = kNoteFields[row];
    note_length_fields_[size_t(row)] =
        NewDisplayField(&panel_, field.name, field.accessible_name, field.code, field.frame);
  }
}

void NoteLengthModule::HandleNoteLength(uint32 code) {
  if (code == codes::kTempo) {
    RecomputeNoteLengths();
    return;
  }
  for (int row = 0; row < calc::kNoteLengthCount; ++row)
    if (kNoteFields[row].code == code) ReverseNoteLengthEdit(row);
}

// Writes every length from the tempo field, except into fields a reverse edit asked to keep;
// the clock sent follows the tempo.
void NoteLengthModule::RecomputeNoteLengths() {
  calc::NoteLengthTexts texts = calc::NoteLengthsForTempo(BpmTextControl->Text());
  for (size_t row = 0; row < texts.size(); ++row)
    if (!keep_flags_[row]) note_length_fields_[row]->SetText(texts[row].c_str());
  keep_flags_.fill(false);
  SendClockAtShownTempo();
}

// The tempo from the typed length; the recomputation it posts leaves the typed text as it is.
void NoteLengthModule::ReverseNoteLengthEdit(int row) {
  std::string tempo = calc::TempoForNoteLength(row, note_length_fields_[size_t(row)]->Text());
  BpmTextControl->SetText(tempo.c_str());
  keep_flags_[size_t(row)] = true;
  window_.PostMessage(codes::kTempo);
}
