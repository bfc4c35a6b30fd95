#include <atomic>

#include "platform/testing/Testing.h"
#include "platform/translation/BitmapFiles.h"
#include "platform/translation/TranslationUtils.h"

// The test programs' GetBitmap, which takes the place of translation/TranslationUtils.cpp's and
// counts the calls.
namespace {
std::atomic<int32> get_bitmap_calls{0};
}  // namespace

BBitmap* BTranslationUtils::GetBitmap(const char* name, BTranslatorRoster*) {
  ++get_bitmap_calls;
  return platform::LoadBitmap(name);
}

int32 GetBitmapCalls() { return get_bitmap_calls; }
