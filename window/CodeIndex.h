#pragma once

#include "platform/support/SupportDefs.h"

// Which part of the window handles a message code.
enum class CodeOwner {
  kNone,  // not the window's: the platform window handles it
  kShell,
  kNoteLength,
  kTapTempo,
  kMidiClock,
  kDelay,
  kStretch,
  kLoop,
  kTimeCode,
  kPatchChange,
  kNoteFrequency,
  kMidiPort,
  kAudioImport,
  kFileTempo,
};

CodeOwner OwnerOfCode(uint32 code);
