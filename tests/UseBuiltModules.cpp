#include "platform/Testing.h"

// Before any test runs: the modules of this build, not ones beside the test program.
namespace {
const bool modules_chosen = (UseMediaModule(TEMPORI_MEDIA_MODULE), UseMidiModule(TEMPORI_MIDI_MODULE), true);
}
