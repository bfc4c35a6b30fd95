/*
 * Opens the MIDI connection for the program's loader: the ALSA sequencer first, and a JACK client
 * only when that gives nothing. Both libraries are silenced before either is tried, so a failed
 * attempt prints nothing.
 */
#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <mutex>

#include "platform/midi/AlsaMidiConnection.h"
#include "platform/midi/JackMidiClient.h"
#include "platform/midi/MidiModule.h"

namespace platform {
namespace {

void IgnoreJackText(const char*) {}
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceMidiLibraries() {
  static std::once_flag once;
  // The handlers hold for the whole process, so setting them once serves later opens too.
  std::call_once(once, [] {
    jack_set_error_function(IgnoreJackText);
    jack_set_info_function(IgnoreJackText);
    snd_lib_error_set_handler(IgnoreAlsaError);
  });
}

}  // namespace

}  // namespace platform

// Built into the MIDI module only; the program finds it by name (MidiModuleLoader.cpp).
extern "C" __attribute__((visibility("default"))) platform::MidiConnection* tempori_midi_open(
    platform::MidiReceiver receiver, platform::MidiPortsChanged changed, void* context) {
  platform::SilenceMidiLibraries();
  if (auto alsa = platform::AlsaMidiConnection::Open(receiver, changed, context)) return alsa.release();
  // Ownership passes to the caller as a raw pointer, null when JACK fails as well.
  return platform::JackMidiClient::Open(platform::kMidiClientName, "MIDI In", "MIDI Out", receiver, context, changed)
      .release();
}
