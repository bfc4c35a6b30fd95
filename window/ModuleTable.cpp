/*
 * Holds one constant row for each calculator and answers lookups by message code. A row ties a
 * module's menu entry to its window title and size, its panel, its first input and the function
 * that makes it, so the window code can build and switch modules without naming their classes. One
 * lookup matches the code that selects a module, the other asks which module handles a code. Both
 * hand out pointers into the table itself.
 */
#include "window/ModuleTable.h"

#include "views/CodeDrawView.h"
#include "views/DelayDrawView.h"
#include "views/FileTempoDrawView.h"
#include "views/FreqDrawView.h"
#include "views/LoopDrawView.h"
#include "views/NoteLengthDrawView.h"
#include "views/PatchDrawView.h"
#include "views/StretchDrawView.h"
#include "window/delay/DelayModule.h"
#include "window/file_tempo/FileTempoModule.h"
#include "window/loop/LoopModule.h"
#include "window/note_frequency/NoteFrequencyModule.h"
#include "window/note_length/NoteLengthModule.h"
#include "window/patch_change/PatchChangeModule.h"
#include "window/stretch/StretchModule.h"
#include "window/time_code/TimeCodeModule.h"

namespace {

using enum PanelWidth;

// clang-format off
const ModuleRow kModuleTable[] = {
    {codes::kNoteLengthModule, "Note Length Calc", 'N', "Tempori - Note Length", 732, 320,
     "NoteLengthDrawView", kWindow, NewPanel<NoteLengthDrawView>, "BpmTextControl",
     NoteLengthModule::Owns, MakeModule<NoteLengthModule>},
    {codes::kLoopModule, "Loop/Sample Calc", 'L', "Tempori - Loop/Sample", 382, 320,
     "LoopDrawView", kWindow, NewPanel<LoopDrawView>, "LoopBarsTextControl",
     LoopModule::Owns, MakeModule<LoopModule>},
    {codes::kDelayModule, "Delay Calc", 'D', "Tempori - Delay", 330, 320,
     "DelayDrawView", kWidened, NewPanel<DelayDrawView>, "DelayBpmTextControl",
     DelayModule::Owns, MakeModule<DelayModule>},
    {codes::kStretchModule, "Time Stretch Calc", 'S', "Tempori - Time Stretch", 330, 320,
     "StretchDrawView", kWidened, NewPanel<StretchDrawView>, "StretchOrigTextControl",
     StretchModule::Owns, MakeModule<StretchModule>},
    {codes::kTimeCodeModule, "Time Code Calc", 'T', "Tempori - Time Code", 382, 320,
     "CodeDrawView", kWindow, NewPanel<CodeDrawView>, "Hour1TextControl",
     TimeCodeModule::Owns, MakeModule<TimeCodeModule>},
    {codes::kPatchModule, "Patch Change Calc", 'P', "Tempori - Patch Change", 330, 320,
     "PatchDrawView", kWidened, NewPanel<PatchDrawView>, "ZeroBasedTextControl",
     PatchChangeModule::Owns, MakeModule<PatchChangeModule>},
    {codes::kFrequencyModule, "Note Frequency Calc", 'F', "Tempori - Note Frequency", 330, 320,
     "FreqDrawView", kWidened, NewPanel<FreqDrawView>, "FreqMenuField",
     NoteFrequencyModule::Owns, MakeModule<NoteFrequencyModule>},
    {codes::kFileTempoModule, "File Tempo Calc", 'B', "Tempori - File Tempo", 420, 490,
     "FileTempoDrawView", kWindow, NewPanel<FileTempoDrawView>, "FileTempoOpenButton",
     FileTempoModule::Owns, MakeModule<FileTempoModule>},
};
// clang-format on

}  // namespace

// The span borrows the static array, so it and the row pointers stay valid while the program runs;
// SlotOf relies on this when it finds a slot by comparing row addresses.
std::span<const ModuleRow> ModuleTable() { return kModuleTable; }

// Compares only the code that selects a module: kDelayModule finds the Delay Calc row, whatever
// codes that module's own fields send.
const ModuleRow* ModuleOfCode(uint32 code) {
  for (const ModuleRow& row : kModuleTable)
    if (row.code == code) return &row;
  return nullptr;
}

// Asks each row's predicate in table order and stops at the first that accepts, so a code claimed
// by two modules would reach only the earlier one.
const ModuleRow* ModuleOwning(uint32 code) {
  for (const ModuleRow& row : kModuleTable)
    if (row.owns(code)) return &row;
  return nullptr;
}
