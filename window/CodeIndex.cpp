#include "window/CodeIndex.h"

#include <initializer_list>

#include "calc/NoteTable.h"

namespace {

struct Entry {
  CodeOwner owner;
  std::initializer_list<const char*> codes;
};

const Entry kIndex[] = {
    {CodeOwner::kShell,
     {"flnw", "opti", "abou", "quit", "leng", "loop", "dely", "stre", "code", "ptch", "freq", "ftmp"}},
    {CodeOwner::kNoteLength, {"bpm1", "whon", "haln", "quan", "eign", "stnn", "thsn", "sxyn", "dhal", "dqua",
                            "deig", "dstn", "dths", "dsxy", "thal", "tqua", "teig", "tstn", "tths", "tsxy"}},
    {CodeOwner::kTapTempo, {"tap1", "sgrd", "mnrd"}},
    {CodeOwner::kDelay, {"dbpm", "dfrq", "ddel"}},
    {CodeOwner::kStretch, {"sorg", "strg", "sstr"}},
    {CodeOwner::kLoop, {"96kz", "64kz", "48kz", "44kz", "32kz", "22kz", "16kz", "12kz", "11kz", "8khz", "ster",
                      "mono", "lbar", "lbup", "lbdn", "lbpm", "lsam", "lbyt", "lsec"}},
    {CodeOwner::kTimeCode, {"18fr", "24fr", "25fr", "30fr", "drp2", "drp4", "75fr", "100f", "addr", "subr", "hr11",
                          "mn11", "sc11", "fr11", "hr22", "mn22", "sc22", "fr22", "hr33", "mn33", "sc33", "fr33"}},
    {CodeOwner::kPatchChange, {"0127", "0128", "octl", "oct2", "pchg"}},
    {CodeOwner::kNoteFrequency, {"nofq", "xval", "nton"}},
    {CodeOwner::kMidiPort, {"pitm"}},
    {CodeOwner::kAudioImport, {"fopn", "impo", "bopn", "bpma"}},
    // Files dropped on the window (B_SIMPLE_DATA) open in File Tempo Calc.
    {CodeOwner::kFileTempo, {"ftop", "ftfl", "ftdt", "ftrl", "ftrh", "fthv", "ftdb", "ftbr", "ftbp", "ftwt", "ftwa",
                             "ftlp", "ftrd", "ftpg", "ftfd", "DATA"}},
};

uint32 CodeOf(const char* text) {
  uint32 code = 0;
  for (int i = 0; i < 4; ++i) code = (code << 8) | uint8(text[i]);
  return code;
}

}  // namespace

CodeOwner OwnerOfCode(uint32 code) {
  for (const Entry& entry : kIndex)
    for (const char* text : entry.codes)
      if (CodeOf(text) == code) return entry.owner;
  if (calc::NoteForCode(code) >= 0) return CodeOwner::kNoteFrequency;
  return CodeOwner::kNone;
}
