#pragma once

#include "platform/midi/MidiSystem.h"

// The MIDI module is the shared object that holds the connections to the ALSA sequencer and to
// JACK. The program opens it when a window first sets up MIDI, after its first paint, so that
// neither library is mapped before the window shows.
namespace platform {

inline constexpr const char* kMidiModuleName = "tempori_midi_system.so";
inline constexpr const char* kMidiModuleEntry = "tempori_midi_open";
// MidiConnection::Open, in the module: null when there is no MIDI system.
using MidiModuleEntry = MidiConnection* (*)(MidiReceiver receiver, MidiPortsChanged changed, void* context);

}  // namespace platform

extern "C" platform::MidiConnection* tempori_midi_open(platform::MidiReceiver receiver,
                                                       platform::MidiPortsChanged changed, void* context);
