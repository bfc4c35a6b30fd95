#pragma once

#include <mutex>
#include <string>

namespace platform {

// One of this program's own shared objects, opened on the first look for its entry: at the path
// a test chose, else beside the program (the build tree), then where an install puts it relative
// to the program, as the images are found. It is never closed: its code may still be running on
// a thread.
class ProgramModule {
 public:
  ProgramModule(const char* file_name, const char* entry_name) : file_name_(file_name), entry_name_(entry_name) {}

  // The entry's address; null without the module or the entry.
  void* Entry();
  // A test's choice of the module's file; empty for the program's own places. The next look for
  // the entry opens that file.
  void Choose(const char* path);

 private:
  const char* file_name_;
  const char* entry_name_;
  std::mutex mutex_;
  std::string chosen_path_;
  void* entry_ = nullptr;
};

}  // namespace platform
