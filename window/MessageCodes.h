#pragma once

#include "platform/support/SupportDefs.h"

// The codes the calculator window and the application exchange.
namespace codes {

// Application.
inline constexpr uint32 kWindowOpened = FourCC("opnw");
inline constexpr uint32 kWindowClosed = FourCC("wncl");

// "File" menu.
inline constexpr uint32 kNewWindow = FourCC("flnw");
inline constexpr uint32 kOpenAudioFile = FourCC("fopn");
inline constexpr uint32 kPreferences = FourCC("opti");
inline constexpr uint32 kAbout = FourCC("abou");
inline constexpr uint32 kQuit = FourCC("quit");

// "Modules" menu.
inline constexpr uint32 kNoteLengthModule = FourCC("leng");
inline constexpr uint32 kLoopModule = FourCC("loop");
inline constexpr uint32 kDelayModule = FourCC("dely");
inline constexpr uint32 kStretchModule = FourCC("stre");
inline constexpr uint32 kTimeCodeModule = FourCC("code");
inline constexpr uint32 kPatchModule = FourCC("ptch");
inline constexpr uint32 kFrequencyModule = FourCC("freq");
inline constexpr uint32 kFileTempoModule = FourCC("ftmp");

// Note Length Calc.
inline constexpr uint32 kTempo = FourCC("bpm1");

// Loop/Sample Calc.
inline constexpr uint32 kStereo = FourCC("ster");
inline constexpr uint32 kMono = FourCC("mono");
inline constexpr uint32 kLoopTempo = FourCC("lbpm");
inline constexpr uint32 kLoopSamples = FourCC("lsam");
inline constexpr uint32 kLoopBytes = FourCC("lbyt");
inline constexpr uint32 kLoopSeconds = FourCC("lsec");
inline constexpr uint32 kLoopBars = FourCC("lbar");
inline constexpr uint32 kBarUp = FourCC("lbup");
inline constexpr uint32 kBarDown = FourCC("lbdn");

// Audio import.
inline constexpr uint32 kImportAudio = FourCC("impo");
inline constexpr uint32 kFileChosen = FourCC("bopn");
inline constexpr uint32 kWriteBpmAttribute = FourCC("bpma");
// The window's own reminders: an import's pause after an error text is over, its file has been
// read, its file takes a while to read.
inline constexpr uint32 kImportPauseOver = FourCC("ipov");
inline constexpr uint32 kImportFileRead = FourCC("iprd");
inline constexpr uint32 kImportSlow = FourCC("islo");

// Patch Change Calc.
inline constexpr uint32 kZeroBasedEntry = FourCC("0127");
inline constexpr uint32 kOneBasedEntry = FourCC("0128");
inline constexpr uint32 kOctalEntry = FourCC("octl");
inline constexpr uint32 kProgramChangeReceived = FourCC("pchg");

// Note Frequency Calc: the MIDI input monitor when a note is played; the note is read from the
// monitor when the message is handled.
inline constexpr uint32 kNotePlayed = FourCC("nton");

// File Tempo Calc.
inline constexpr uint32 kFileTempoOpen = FourCC("ftop");
inline constexpr uint32 kFileTempoFileChosen = FourCC("ftfl");
inline constexpr uint32 kFileTempoDetected = FourCC("ftdt");
inline constexpr uint32 kFileTempoRangeLow = FourCC("ftrl");
inline constexpr uint32 kFileTempoRangeHigh = FourCC("ftrh");
inline constexpr uint32 kFileTempoHalve = FourCC("fthv");
inline constexpr uint32 kFileTempoDouble = FourCC("ftdb");
inline constexpr uint32 kFileTempoBars = FourCC("ftbr");
inline constexpr uint32 kFileTempoBpm = FourCC("ftbp");
inline constexpr uint32 kFileTempoWriteTag = FourCC("ftwt");
inline constexpr uint32 kFileTempoWriteAttribute = FourCC("ftwa");
inline constexpr uint32 kFileTempoToLoop = FourCC("ftlp");
// The reports of the file's reading and of its detection, from their own threads.
inline constexpr uint32 kFileTempoFileRead = FourCC("ftrd");
inline constexpr uint32 kFileTempoProgress = FourCC("ftpg");
inline constexpr uint32 kFileTempoFound = FourCC("ftfd");

// "Port" menu.
inline constexpr uint32 kPortChosen = FourCC("pitm");

}  // namespace codes
