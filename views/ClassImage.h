#pragma once

#include <memory>

#include "platform/interface/Bitmap.h"
#include "platform/translation/TranslationUtils.h"

// The image of the class Owner: read at its first use by any object of that class, whether or
// not that succeeds, and kept for the life of the process; nullptr when it cannot be read.
// Each class reads its own copy, once, also when windows on several threads draw together.
template <class Owner>
const BBitmap* ClassImage(const char* path) {
  static const std::unique_ptr<const BBitmap> image(BTranslationUtils::GetBitmap(path));
  return image.get();
}
