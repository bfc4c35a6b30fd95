#include "platform/kernel/ProgramModule.h"
#include "platform/midi/MidiModule.h"

// The program's side of the MIDI module. Without the module the machine has no MIDI system for
// this program, as one with neither ALSA nor JACK.
namespace platform {
namespace {

ProgramModule& MidiModule() {
  static ProgramModule module(kMidiModuleName, kMidiModuleEntry);
  return module;
}

}  // namespace

std::unique_ptr<MidiConnection> MidiConnection::Open(MidiReceiver receiver, MidiPortsChanged changed, void* context) {
  auto open = reinterpret_cast<MidiModuleEntry>(MidiModule().Entry());
  return std::unique_ptr<MidiConnection>(open != nullptr ? open(receiver, changed, context) : nullptr);
}

}  // namespace platform
