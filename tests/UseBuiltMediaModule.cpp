#include "platform/Testing.h"

// Before any test runs: the media module of this build, not one beside the test program.
namespace {
const bool media_module_chosen = (UseMediaModule(TEMPORI_MEDIA_MODULE), true);
}
