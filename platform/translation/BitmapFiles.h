#pragma once

class BBitmap;

namespace platform {

// BTranslationUtils::GetBitmap's work: the image file found as it says, read into a new bitmap.
BBitmap* LoadBitmap(const char* name);

}  // namespace platform
