/*
 * Finds the part of the window that handles a message code. OwnerOfCode searches the lists of
 * kIndex in order, then asks the note table, and answers kNone if neither knows the code. An owner
 * may have several lists, since those from the namespace codes, such as kRates and kFormats, are
 * used as they are. A new code has to join one of the lists, or it counts as not the window's.
 */
#include "window/CodeIndex.h"

#include <span>

#include "calc/NoteTable.h"
#include "midi/MidiFunctions.h"
#include "platform/app/AppDefs.h"
#include "window/MessageCodes.h"

namespace {

using namespace codes;

// The span only points at its codes, so each list has to live as long as kIndex; constexpr arrays
// at namespace scope do.
struct Entry {
  CodeOwner owner;
  std::span<const uint32> codes;
};

// Not every command of the File menu is here: "Open Audio File" sends kOpenAudioFile, which
// belongs to kAudioImport.
constexpr uint32 kShellCodes[] = {kNewWindow,        kPreferences, kAbout,           kQuit,
                                  kNoteLengthModule, kLoopModule,  kDelayModule,     kStretchModule,
                                  kTimeCodeModule,   kPatchModule, kFrequencyModule, kFileTempoModule};
// clang-format off
constexpr uint32 kNoteLengthCodes[] = {
    kTempo,
    kWhole, kHalf, kQuarter, kEighth, kSixteenth, kThirtySecond, kSixtyFourth,
    kDottedHalf, kDottedQuarter, kDottedEighth, kDottedSixteenth, kDottedThirtySecond, kDottedSixtyFourth,
    kTripletHalf, kTripletQuarter, kTripletEighth, kTripletSixteenth, kTripletThirtySecond, kTripletSixtyFourth};
// clang-format on
constexpr uint32 kTapTempoCodes[] = {kTap, kSingleMode, kMeanMode, kAverageMode, kMidiTapChoice, kMidiTap};
constexpr uint32 kMidiClockCodes[] = {kFollowClock, kClockTempo, kSendClock};
constexpr uint32 kDelayCodes[] = {kDelayTempo, kBeatFrequency, kDelayTime};
constexpr uint32 kStretchCodes[] = {kOriginalTempo, kTargetTempo, kStretch};
// The sample rates have the same owner through their own entry in kIndex, so a new rate needs no
// change here.
constexpr uint32 kLoopCodes[] = {kStereo,    kMono,        kLoopBars,  kBarUp,      kBarDown,
                                 kLoopTempo, kLoopSamples, kLoopBytes, kLoopSeconds};
// The formats and the three rows of fields belong to the time code as well, with one entry each in
// kIndex.
constexpr uint32 kOperationCodes[] = {kAdd, kSubtract};
constexpr uint32 kPatchChangeCodes[] = {kZeroBasedEntry,        kOneBasedEntry, kOctalEntry, kSecondOctalEntry,
                                        kProgramChangeReceived, kPatchChannel,  kBankMsb,    kBankLsb};
constexpr uint32 kNoteFrequencyCodes[] = {kFrequencyResult, kOvertoneIndex, kA4Reference, kFundamentalEntry,
                                          kNotePlayed};
constexpr uint32 kMidiPortCodes[] = {kPortChosen, kPortsChanged};
constexpr uint32 kAudioImportCodes[] = {kOpenAudioFile, kImportAudio, kFileChosen, kWriteBpmAttribute};
// Files dropped on the window (B_SIMPLE_DATA) open in File Tempo Calc.
constexpr uint32 kFileTempoCodes[] = {kFileTempoOpen,       kFileTempoFileChosen,     kFileTempoDetected,
                                      kFileTempoRangeLow,   kFileTempoRangeHigh,      kFileTempoHalve,
                                      kFileTempoDouble,     kFileTempoBars,           kFileTempoBpm,
                                      kFileTempoWriteTag,   kFileTempoWriteAttribute, kFileTempoToLoop,
                                      kFileTempoFileRead,   kFileTempoProgress,       kFileTempoFound,
                                      kFileTempoWritten,    kFileTempoRowsChosen,     kFileTempoRemoveRows,
                                      kFileTempoClearList,  kFileTempoRowStarted,     kFileTempoRowRead,
                                      kFileTempoWriteAll,   kFileTempoAddFolder,      kFileTempoRowWriteProgress,
                                      kFileTempoRowWritten, kFileTempoRowProgress,    B_SIMPLE_DATA};

// Every code the window handles but the note-selection codes, which the note table knows.
constexpr Entry kIndex[] = {
    {CodeOwner::kShell, kShellCodes},
    {CodeOwner::kNoteLength, kNoteLengthCodes},
    {CodeOwner::kTapTempo, kTapTempoCodes},
    {CodeOwner::kMidiClock, kMidiClockCodes},
    {CodeOwner::kDelay, kDelayCodes},
    {CodeOwner::kStretch, kStretchCodes},
    {CodeOwner::kLoop, kRates},
    {CodeOwner::kLoop, kLoopCodes},
    {CodeOwner::kTimeCode, kFormats},
    {CodeOwner::kTimeCode, kOperationCodes},
    {CodeOwner::kTimeCode, kTimeCodeFields[0]},
    {CodeOwner::kTimeCode, kTimeCodeFields[1]},
    {CodeOwner::kTimeCode, kTimeCodeFields[2]},
    {CodeOwner::kPatchChange, kPatchChangeCodes},
    {CodeOwner::kNoteFrequency, kNoteFrequencyCodes},
    {CodeOwner::kMidiPort, kMidiPortCodes},
    {CodeOwner::kAudioImport, kAudioImportCodes},
    {CodeOwner::kFileTempo, kFileTempoCodes},
};

}  // namespace

// For kBarUp the search passes the rates, finds the code in kLoopCodes and returns kLoop. The
// first match wins, so a code in two lists would go to the owner listed earlier.
CodeOwner OwnerOfCode(uint32 code) {
  for (const Entry& entry : kIndex)
    for (uint32 known : entry.codes)
      if (known == code) return entry.owner;
  // A negative answer means that the code selects no note. Asking last lets the lists above keep
  // their codes even if the note table knew one of them.
  if (calc::NoteForCode(code) >= 0) return CodeOwner::kNoteFrequency;
  return CodeOwner::kNone;
}
