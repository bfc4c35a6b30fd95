/*
 * Keeps one marked menu note, one A4 reference and one overtone index, and rewrites the result
 * fields from them. The constructor builds controls that each send a code, and MessageReceived
 * routes those codes. A menu choice or a played note goes through MarkNote and MIDI2Freq, a typed
 * frequency through FundamentalTyped, and both paths end in ShowOvertones. The menu's mark is the
 * only record of the current note, so ChangeA4Reference looks there for what to recompute.
 */
#include "window/note_frequency/NoteFrequencyModule.h"

#include <cmath>
#include <limits>

#include "calc/NoteFrequency.h"
#include "calc/NoteTable.h"
#include "calc/NumberText.h"
#include "midi/MidiFunctions.h"
#include "platform/app/Message.h"
#include "platform/interface/MenuField.h"
#include "platform/interface/MenuItem.h"
#include "platform/interface/PopUpMenu.h"
#include "platform/interface/StringView.h"
#include "platform/interface/TextControl.h"
#include "window/NewDisplayField.h"

namespace {

struct OvertoneField {
  const char* name;
  const char* accessible_name;
  BRect frame;
};

// Entry k describes overtone k + 1, and ShowOvertones writes by that index, so the order here
// decides which value a field gets.
const OvertoneField kOvertoneFields[calc::kOvertoneCount] = {
    {"1stOvertoneTextControl", "First overtone", {75, 130, 160, 140}},
    {"2ndOvertoneTextControl", "Second overtone", {75, 155, 160, 165}},
    {"3rdOvertoneTextControl", "Third overtone", {75, 180, 160, 190}},
    {"4thOvertoneTextControl", "Fourth overtone", {75, 205, 160, 215}},
    {"5thOvertoneTextControl", "Fifth overtone", {220, 130, 305, 140}},
    {"6thOvertoneTextControl", "Sixth overtone", {220, 155, 305, 165}},
    {"7thOvertoneTextControl", "Seventh overtone", {220, 180, 305, 190}},
};

// The note codes are missing here because Owns finds them through calc::NoteForCode, where 0 is
// already a valid note.
constexpr uint32 kNoteFrequencyCodes[] = {codes::kFrequencyResult, codes::kOvertoneIndex, codes::kA4Reference,
                                          codes::kFundamentalEntry, kNotePlayed};

}  // namespace

NoteFrequencyModule::NoteFrequencyModule(const ModuleContext& context) : Module(context) {
  BuildNoteMenu();
  BuildNoteFrequencyFields();
}

bool NoteFrequencyModule::Owns(uint32 code) {
  return IsOneOf(code, kNoteFrequencyCodes) || calc::NoteForCode(code) >= 0;
}

void NoteFrequencyModule::BuildNoteMenu() {
  // The two true arguments are radio mode and label from marked: marking one item unmarks the
  // others, so ChangeA4Reference finds at most one note.
  auto* menu = new BPopUpMenu("Select Note", true, true, B_ITEMS_IN_COLUMN);
  for (int note = 0; note < calc::kNoteCount; ++note) {
    const calc::Note& row = calc::NoteTable()[size_t(note)];
    note_items_[size_t(note)] = new BMenuItem(row.label.c_str(), new BMessage(row.code), 0, 0);
    menu->AddItem(note_items_[size_t(note)]);
  }
  auto* field = new BMenuField(BRect(20, 70, 190, 100), "FreqMenuField", nullptr, menu, B_FOLLOW_LEFT | B_FOLLOW_TOP,
                               B_WILL_DRAW | B_NAVIGABLE);
  field->SetAccessibleName("MIDI note");
  panel_.AddChild(field);
}

void NoteFrequencyModule::BuildNoteFrequencyFields() {
  NoteFreqTextControl =
      NewDisplayField(&panel_, "NoteFreqTextControl", "Fundamental", codes::kFundamentalEntry, BRect(191, 70, 310, 90));
  for (size_t k = 0; k < overtone_fields_.size(); ++k)
    overtone_fields_[k] = NewDisplayField(&panel_, kOvertoneFields[k].name, kOvertoneFields[k].accessible_name,
                                          codes::kFrequencyResult, kOvertoneFields[k].frame);
  // The "8" has to match the initial XthValue, which is read from this field only when its code
  // arrives. The A4 field and A4Reference likewise both start from calc::kStandardA4.
  XthValueTextControl = NewDisplayField(&panel_, "XthValueTextControl", "Overtone index", codes::kOvertoneIndex,
                                        BRect(170, 205, 210, 215), "8");
  XOvertoneTextControl = NewDisplayField(&panel_, "XOvertoneTextControl", "Overtone at index", codes::kFrequencyResult,
                                         BRect(220, 205, 305, 215));
  // Under the fundamental: how far a typed fundamental lies from the note it selected. Its text
  // is what a screen reader reads.
  CentsString = new BStringView(BRect(191, 93, 310, 110), "CentsString", "");
  CentsString->SetFontSize(14);
  CentsString->SetAlignment(B_ALIGN_RIGHT);
  panel_.AddChild(CentsString);
  A4TextControl = NewDisplayField(&panel_, "A4TextControl", "A4 Reference", codes::kA4Reference,
                                  BRect(150, 253, 235, 263), calc::RealText(calc::kStandardA4).c_str());
}

// A note code comes from the note menu, which has marked its item already; a played note is
// read from the monitor and handled as its code, where marking the item moves the menu's mark
// and label to it.
void NoteFrequencyModule::MessageReceived(BMessage* message) {
  const uint32 code = message->what;
  switch (code) {
    case codes::kOvertoneIndex:
      XthValue = calc::ReadInteger(XthValueTextControl->Text());
      return;
    case codes::kA4Reference:
      ChangeA4Reference();
      return;
    case codes::kFundamentalEntry:
      FundamentalTyped();
      return;
    default:
      break;
  }
  const int note = code == kNotePlayed ? int(shared_.monitor->GetNoteNum()) : calc::NoteForCode(code);
  if (note < 0) return;  // a result field's Enter
  MarkNote(note);
  // The note is now shown at its exact frequency, so an offset left from a typed fundamental would
  // no longer apply.
  CentsString->SetText("");
  MIDI2Freq(note);
}

void NoteFrequencyModule::MarkNote(int32 note) {
  // The index is not checked here; callers must pass a note from 0 to calc::kNoteCount - 1.
  BMenuItem* item = note_items_[size_t(note)];
  if (!item->IsMarked()) item->SetMarked(true);
}

// The field keeps what was typed; the notes follow the reference, the one shown at once.
void NoteFrequencyModule::ChangeA4Reference() {
  A4Reference = calc::ReadReal(A4TextControl->Text());
  for (int note = 0; note < calc::kNoteCount; ++note)
    if (note_items_[size_t(note)]->IsMarked()) {
      // The marked note's frequency replaces a typed fundamental. With A4 at 440, typing 442 marks
      // A4 with an offset of about 8 cents; changing the reference to 442 then shows 442 as the
      // exact note, with no offset. Without a marked note nothing is rewritten.
      CentsString->SetText("");
      MIDI2Freq(note);
    }
}

// A tuner's question: the note nearest to the frequency typed, and how far off it is. The
// overtones are the typed frequency's.
void NoteFrequencyModule::FundamentalTyped() {
  const float fundamental = calc::ReadReal(NoteFreqTextControl->Text());
  // The comparison rejects zero, negative numbers and NaN; isfinite is still needed to reject
  // infinity.
  const auto positive = [](float value) { return value > 0 && std::isfinite(value); };
  if (positive(fundamental) && positive(A4Reference)) {
    const calc::NearestNote nearest = calc::NoteNearest(fundamental, A4Reference);
    MarkNote(nearest.note);
    CentsString->SetText(calc::CentsText(nearest.cents).c_str());
    ShowOvertones(fundamental);
  } else {
    CentsString->SetText(calc::kNoValueText);
    // NaN sends the invalid case through the same writes, so overtones of an earlier frequency
    // don't stay on display. The typed text and the menu's mark are left alone.
    ShowOvertones(std::numeric_limits<float>::quiet_NaN());
  }
}

void NoteFrequencyModule::MIDI2Freq(int32 note) {
  const float fundamental = calc::NoteFrequency(note, A4Reference);
  NoteFreqTextControl->SetText(calc::RealText(fundamental).c_str());
  ShowOvertones(fundamental);
}

void NoteFrequencyModule::ShowOvertones(float fundamental) {
  // Overtones count from 1, fields from 0: field 6 shows overtone 7, and the starting XthValue of
  // 8 continues the row.
  for (size_t k = 0; k < overtone_fields_.size(); ++k)
    overtone_fields_[k]->SetText(calc::RealText(calc::OvertoneFrequency(fundamental, int32(k + 1))).c_str());
  XOvertoneTextControl->SetText(calc::RealText(calc::OvertoneFrequency(fundamental, XthValue)).c_str());
}
