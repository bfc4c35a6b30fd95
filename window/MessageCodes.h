#pragma once

#include "platform/support/SupportDefs.h"

// The codes the calculator window and the application exchange, each written here once; the
// window's dispatch index (CodeIndex.cpp) is built from these names. The MIDI monitor's codes
// are in midi/MidiFunctions.h, the note-selection codes in calc/NoteTable.h.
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

// Note Length Calc: the tempo and the nineteen lengths.
inline constexpr uint32 kTempo = FourCC("bpm1");
inline constexpr uint32 kWhole = FourCC("whon");
inline constexpr uint32 kHalf = FourCC("haln");
inline constexpr uint32 kQuarter = FourCC("quan");
inline constexpr uint32 kEighth = FourCC("eign");
inline constexpr uint32 kSixteenth = FourCC("stnn");
inline constexpr uint32 kThirtySecond = FourCC("thsn");
inline constexpr uint32 kSixtyFourth = FourCC("sxyn");
inline constexpr uint32 kDottedHalf = FourCC("dhal");
inline constexpr uint32 kDottedQuarter = FourCC("dqua");
inline constexpr uint32 kDottedEighth = FourCC("deig");
inline constexpr uint32 kDottedSixteenth = FourCC("dstn");
inline constexpr uint32 kDottedThirtySecond = FourCC("dths");
inline constexpr uint32 kDottedSixtyFourth = FourCC("dsxy");
inline constexpr uint32 kTripletHalf = FourCC("thal");
inline constexpr uint32 kTripletQuarter = FourCC("tqua");
inline constexpr uint32 kTripletEighth = FourCC("teig");
inline constexpr uint32 kTripletSixteenth = FourCC("tstn");
inline constexpr uint32 kTripletThirtySecond = FourCC("tths");
inline constexpr uint32 kTripletSixtyFourth = FourCC("tsxy");

// Tap tempo.
inline constexpr uint32 kTap = FourCC("tap1");
inline constexpr uint32 kSingleMode = FourCC("sgrd");
inline constexpr uint32 kMeanMode = FourCC("mnrd");
inline constexpr uint32 kAverageMode = FourCC("avrd");
// MIDI clock; the tempo it brings is the MIDI monitor's code.
inline constexpr uint32 kFollowClock = FourCC("fclk");
inline constexpr uint32 kSendClock = FourCC("sclk");
// What taps from the MIDI input was chosen; the tap itself is the MIDI monitor's.
inline constexpr uint32 kMidiTapChoice = FourCC("mtpc");

// Delay Calc.
inline constexpr uint32 kDelayTempo = FourCC("dbpm");
inline constexpr uint32 kBeatFrequency = FourCC("dfrq");
inline constexpr uint32 kDelayTime = FourCC("ddel");

// Time Stretch Calc.
inline constexpr uint32 kOriginalTempo = FourCC("sorg");
inline constexpr uint32 kTargetTempo = FourCC("strg");
inline constexpr uint32 kStretch = FourCC("sstr");

// Loop/Sample Calc: the sample rates in the order of calc::kLoopRates, then the other controls.
inline constexpr uint32 kRates[] = {FourCC("96kz"), FourCC("64kz"), FourCC("48kz"), FourCC("44kz"), FourCC("32kz"),
                                    FourCC("22kz"), FourCC("16kz"), FourCC("12kz"), FourCC("11kz"), FourCC("8khz")};
inline constexpr uint32 kStereo = FourCC("ster");
inline constexpr uint32 kMono = FourCC("mono");
inline constexpr uint32 kLoopBars = FourCC("lbar");
inline constexpr uint32 kBarUp = FourCC("lbup");
inline constexpr uint32 kBarDown = FourCC("lbdn");
inline constexpr uint32 kLoopTempo = FourCC("lbpm");
inline constexpr uint32 kLoopSamples = FourCC("lsam");
inline constexpr uint32 kLoopBytes = FourCC("lbyt");
inline constexpr uint32 kLoopSeconds = FourCC("lsec");

// Time Code Calc: the formats in the order of the window's format flags, the operation, and the
// fields by row (first time code, second, result) and column (hours, minutes, seconds, frames).
inline constexpr uint32 kFormats[] = {FourCC("18fr"), FourCC("24fr"), FourCC("25fr"), FourCC("30fr"), FourCC("drp2"),
                                      FourCC("drp4"), FourCC("75fr"), FourCC("100f"), FourCC("23fr"), FourCC("29nd"),
                                      FourCC("48fr"), FourCC("50fr"), FourCC("59nd"), FourCC("59df"), FourCC("60fr")};
inline constexpr uint32 kAdd = FourCC("addr");
inline constexpr uint32 kSubtract = FourCC("subr");
inline constexpr uint32 kTimeCodeFields[3][4] = {
    {FourCC("hr11"), FourCC("mn11"), FourCC("sc11"), FourCC("fr11")},
    {FourCC("hr22"), FourCC("mn22"), FourCC("sc22"), FourCC("fr22")},
    {FourCC("hr33"), FourCC("mn33"), FourCC("sc33"), FourCC("fr33")},
};

// Patch Change Calc; the received program change is the MIDI monitor's.
inline constexpr uint32 kZeroBasedEntry = FourCC("0127");
inline constexpr uint32 kOneBasedEntry = FourCC("0128");
inline constexpr uint32 kOctalEntry = FourCC("octl");
// The module's, and does nothing.
inline constexpr uint32 kSecondOctalEntry = FourCC("oct2");
// The channel and the bank of the program changes sent, read when one is sent.
inline constexpr uint32 kPatchChannel = FourCC("pchn");
inline constexpr uint32 kBankMsb = FourCC("bmsb");
inline constexpr uint32 kBankLsb = FourCC("blsb");

// Note Frequency Calc.
inline constexpr uint32 kOvertoneIndex = FourCC("xval");
inline constexpr uint32 kA4Reference = FourCC("a4rf");
// A frequency typed into the fundamental's field.
inline constexpr uint32 kFundamentalEntry = FourCC("fnfq");
// What every result field sends; the window takes it and does nothing.
inline constexpr uint32 kFrequencyResult = FourCC("nofq");

// "Port" menu: an item chosen, its message carrying the port's whole name under kPortNameField;
// and the MIDI system's notice that ports may have come or gone.
inline constexpr uint32 kPortChosen = FourCC("pitm");
inline constexpr uint32 kPortsChanged = FourCC("mdev");
inline constexpr const char* kPortNameField = "port";

// Audio import.
inline constexpr uint32 kImportAudio = FourCC("impo");
inline constexpr uint32 kFileChosen = FourCC("bopn");
inline constexpr uint32 kWriteBpmAttribute = FourCC("bpma");
// The window's own reminder that it has been painted, and MIDI can be set up.
inline constexpr uint32 kFirstPainted = FourCC("fpnt");
// The window's own reminders: an import's pause after an error text is over, its file has been
// read, its file takes a while to read.
inline constexpr uint32 kImportPauseOver = FourCC("ipov");
inline constexpr uint32 kImportFileRead = FourCC("iprd");
inline constexpr uint32 kImportSlow = FourCC("islo");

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
inline constexpr uint32 kFileTempoWritten = FourCC("ftwn");
// The list of files: a choice of rows, their removal, and the reports of their readings.
inline constexpr uint32 kFileTempoRowsChosen = FourCC("ftls");
inline constexpr uint32 kFileTempoRemoveRows = FourCC("ftlr");
inline constexpr uint32 kFileTempoClearList = FourCC("ftlc");
inline constexpr uint32 kFileTempoRowStarted = FourCC("ftlb");
inline constexpr uint32 kFileTempoRowProgress = FourCC("ftlg");
inline constexpr uint32 kFileTempoRowRead = FourCC("ftle");
inline constexpr uint32 kFileTempoWriteAll = FourCC("ftwl");
inline constexpr uint32 kFileTempoAddFolder = FourCC("ftaf");
inline constexpr uint32 kFileTempoRowWriteProgress = FourCC("ftlq");
inline constexpr uint32 kFileTempoRowWritten = FourCC("ftlw");

}  // namespace codes
