#include <dlfcn.h>

#include <mutex>
#include <string>

#include "platform/Testing.h"
#include "platform/kernel/ProgramModule.h"
#include "platform/midi/MidiModule.h"

// The program's side of the MIDI module. Without the module the machine has no MIDI system for
// this program, as one with neither ALSA nor JACK.
namespace platform {
namespace {

struct LoadedMidiModule {
  std::mutex mutex;
  std::string chosen_path;  // a test's choice; empty for the program's own places
  MidiModuleEntry open = nullptr;
};

LoadedMidiModule& MidiModule() {
  static LoadedMidiModule module;
  return module;
}

MidiModuleEntry OpenEntry() {
  LoadedMidiModule& module = MidiModule();
  std::lock_guard<std::mutex> lock(module.mutex);
  if (module.open == nullptr)
    if (void* handle = OpenProgramModule(kMidiModuleName, module.chosen_path))
      module.open = reinterpret_cast<MidiModuleEntry>(dlsym(handle, kMidiModuleEntry));
  return module.open;
}

}  // namespace

std::unique_ptr<MidiConnection> MidiConnection::Open(MidiReceiver receiver, void* context) {
  MidiModuleEntry open = OpenEntry();
  return std::unique_ptr<MidiConnection>(open != nullptr ? open(receiver, context) : nullptr);
}

}  // namespace platform

void UseMidiModule(const char* path) {
  platform::LoadedMidiModule& module = platform::MidiModule();
  std::lock_guard<std::mutex> lock(module.mutex);
  module.chosen_path = path != nullptr ? path : "";
  module.open = nullptr;
}
