#pragma once

#include <string>

namespace platform {

// Opens one of this program's own shared objects by its file name: at CHOSEN_PATH when a test
// chose one, else beside the program (the build tree), then where an install puts it relative
// to the program, as the images are found. Null when there is none. It is never closed: its
// code may still be running on a thread.
void* OpenProgramModule(const char* file_name, const std::string& chosen_path);

}  // namespace platform
