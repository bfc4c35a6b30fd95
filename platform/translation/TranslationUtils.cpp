#include "platform/translation/TranslationUtils.h"

#include "platform/translation/BitmapFiles.h"

// Alone in its file: a test program links one of its own in its place that also counts the
// calls (platform/testing/BitmapCalls.cpp).
BBitmap* BTranslationUtils::GetBitmap(const char* name, BTranslatorRoster*) { return platform::LoadBitmap(name); }
