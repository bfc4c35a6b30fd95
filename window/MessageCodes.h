#pragma once

#include "platform/support/SupportDefs.h"

// The codes of the window's shell and the application, each written here once. Each module's
// codes are in its own header (window/delay/DelayModule.h ...), the MIDI monitor's in
// midi/MidiFunctions.h, the note-selection codes in calc/NoteTable.h.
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

// "Port" menu: an item chosen, its message carrying the port's whole name under kPortNameField;
// and the MIDI system's notice that ports may have come or gone.
inline constexpr uint32 kPortChosen = FourCC("pitm");
inline constexpr uint32 kPortsChanged = FourCC("mdev");
inline constexpr const char* kPortNameField = "port";

// The window's own reminder that it has been painted, and MIDI can be set up.
inline constexpr uint32 kFirstPainted = FourCC("fpnt");

}  // namespace codes
