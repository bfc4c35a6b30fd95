#pragma once

#include <mutex>

namespace platform {

// One of this program's own shared objects, opened on the first look for its entry: beside the
// program (the build tree), then where an install puts it relative to the program, as the images
// are found. It is never closed: its code may still be running on a thread. A test program links
// its own Entry in place of ProgramModule.cpp's, which opens the module a test chose
// (platform/testing/ChosenModules.cpp).
class ProgramModule {
 public:
  ProgramModule(const char* file_name, const char* entry_name) : file_name_(file_name), entry_name_(entry_name) {}

  // The entry's address; null without the module or the entry.
  void* Entry();

 private:
  const char* file_name_;
  const char* entry_name_;
  std::mutex mutex_;
  void* entry_ = nullptr;
};

}  // namespace platform
