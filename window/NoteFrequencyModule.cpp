/*
 * Shows the frequency of a MIDI note and its overtones. A note arrives as a menu code or as a
 * played note; HandleNoteFrequency turns either into a note number, marks the menu item and has
 * MIDI2Freq fill the fields. The builders must have run first, because both methods use the stored
 * items and fields unchecked.
 */
#include "calc/NoteFrequency.h"
#include "calc/NoteTable.h"
#include "calc/NumberText.h"
#include "platform/app/Message.h"
#include "platform/interface/MenuField.h"
#include "platform/interface/MenuItem.h"
#include "platform/interface/PopUpMenu.h"
#include "platform/interface/TextControl.h"
#include "views/Panels.h"
#include "window/MainMenuWindow.h"
#include "window/MessageCodes.h"
#include "window/NewDisplayField.h"

namespace {

struct OvertoneField {
  const char* name;
  const char* accessible_name;
  BRect frame;
};

// Row k belongs to overtone k + 1, four in the left column and three in the right. The eighth
// place, at 220, 205, goes to the overtone with the chosen index.
const OvertoneField kOvertoneFields[calc::kOvertoneCount] = {
    {"1stOvertoneTextControl", "First overtone", {75, 130, 160, 140}},
    {"2ndOvertoneTextControl", "Second overtone", {75, 155, 160, 165}},
    {"3rdOvertoneTextControl", "Third overtone", {75, 180, 160, 190}},
    {"4thOvertoneTextControl", "Fourth overtone", {75, 205, 160, 215}},
    {"5thOvertoneTextControl", "Fifth overtone", {220, 130, 305, 140}},
    {"6thOvertoneTextControl", "Sixth overtone", {220, 155, 305, 165}},
    {"7thOvertoneTextControl", "Seventh overtone", {220, 180, 305, 190}},
};

}  // namespace

void MainMenuWindow::BuildNoteMenu() {
  // The two flags are radio mode and label from the marked item: marking one note unmarks the last
  // and shows its name in the field.
  auto* menu = new BPopUpMenu("Select Note", true, true, B_ITEMS_IN_COLUMN);
  for (int note = 0; note < calc::kNoteCount; ++note) {
    const calc::Note& row = calc::NoteTable()[size_t(note)];
    // Items are stored by note number, so a played note finds its item by index; the menu owns
    // them.
    note_items_[size_t(note)] = new BMenuItem(row.label.c_str(), new BMessage(row.code), 0, 0);
    menu->AddItem(note_items_[size_t(note)]);
  }
  auto* field = new BMenuField(BRect(20, 70, 190, 100), "FreqMenuField", nullptr, menu, B_FOLLOW_LEFT | B_FOLLOW_TOP,
                               B_WILL_DRAW | B_NAVIGABLE);
  field->SetAccessibleName("MIDI note");
  freq_panel_->AddChild(field);
}

void MainMenuWindow::BuildNoteFrequencyFields() {
  // The result fields share a code for which no note is found, so committing an edit in one
  // recomputes nothing.
  NoteFreqTextControl = NewDisplayField(freq_panel_, "NoteFreqTextControl", "Fundamental", codes::kFrequencyResult,
                                        BRect(191, 70, 310, 90));
  for (size_t k = 0; k < overtone_fields_.size(); ++k)
    overtone_fields_[k] = NewDisplayField(freq_panel_, kOvertoneFields[k].name, kOvertoneFields[k].accessible_name,
                                          codes::kFrequencyResult, kOvertoneFields[k].frame);
  // The text has to match the initial XthValue of 8, since the field is read only when an edit is
  // committed.
  XthValueTextControl = NewDisplayField(freq_panel_, "XthValueTextControl", "Overtone index", codes::kOvertoneIndex,
                                        BRect(170, 205, 210, 215), "8");
  XOvertoneTextControl = NewDisplayField(freq_panel_, "XOvertoneTextControl", "Overtone at index",
                                         codes::kFrequencyResult, BRect(220, 205, 305, 215));
}

// A note code comes from the note menu, which has marked its item already; a played note is
// read from the monitor and handled as its code, where marking the item moves the menu's mark
// and label to it.
void MainMenuWindow::HandleNoteFrequency(uint32 code) {
  if (code == codes::kOvertoneIndex) {
    // Only the index is stored: after a change from 8 to 10, the field beside it keeps the value
    // for 8 until the next note.
    XthValue = calc::ReadInteger(XthValueTextControl->Text());
    return;
  }
  // Only a played note reads monitor_, so menu choices work even while that pointer is null.
  const int note = code == kNotePlayed ? int(monitor_->GetNoteNum()) : calc::NoteForCode(code);
  // This must come before the lookup: a negative number cast to size_t would index far outside
  // note_items_.
  if (note < 0) return;  // a result field's Enter
  BMenuItem* item = note_items_[size_t(note)];
  if (!item->IsMarked()) item->SetMarked(true);
  MIDI2Freq(note);
}

void MainMenuWindow::MIDI2Freq(int32 note) {
  const float fundamental = calc::NoteFrequency(note);
  NoteFreqTextControl->SetText(calc::RealText(fundamental).c_str());
  // The array counts from 0 and the overtones from 1, so field 0 gets overtone 1 and field 6 gets
  // overtone 7.
  for (size_t k = 0; k < overtone_fields_.size(); ++k)
    overtone_fields_[k]->SetText(calc::RealText(calc::OvertoneFrequency(fundamental, int32(k + 1))).c_str());
  // Uses the index last committed, which can differ from text still being typed.
  XOvertoneTextControl->SetText(calc::RealText(calc::OvertoneFrequency(fundamental, XthValue)).c_str());
}
