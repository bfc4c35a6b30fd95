#pragma once

class BBitmap;
class BTranslatorRoster;

class BTranslationUtils {
 public:
  // Reads an image file into a new bitmap the caller owns, or returns nullptr. A relative name
  // is looked up in the working directory, then beside the executable, then in the installed
  // data directory, so the program finds its artwork however it is started. The roster is
  // unused: every format the toolkit reads is known.
  static BBitmap* GetBitmap(const char* name, BTranslatorRoster* roster = nullptr);
};
