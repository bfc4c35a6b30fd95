#include "platform/app/FontPreload.h"

#include <fontconfig/fontconfig.h>

namespace platform {

// The configuration FcInit loads becomes the process's; Qt's own FcInit then loads nothing.
FontPreload::FontPreload() : thread_([] { FcInit(); }) {}

FontPreload::~FontPreload() { thread_.join(); }

}  // namespace platform
