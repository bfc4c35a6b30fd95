/*
 * Opens a shared object by the running program's own folder and caches its entry under a mutex; a
 * failed look is repeated on the next call.
 */
#include "platform/kernel/ProgramModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace platform {
namespace {

std::string ProgramFolder() {
  std::vector<char> path(4096);
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return {};
  // readlink writes no terminator, so the length bounds the string.
  std::string program(path.data(), size_t(length));
  // Keeps the slash: /opt/a/prog gives /opt/a/.
  return program.substr(0, program.rfind('/') + 1);
}

void* OpenModule(const char* file_name) {
  const std::string folder = ProgramFolder();
  for (const std::string& path : {folder + file_name, folder + TEMPORI_MODULE_FROM_BINARY "/" + file_name})
    if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
  return nullptr;
}

}  // namespace

void* ProgramModule::Entry() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (entry_ == nullptr)
    if (void* handle = OpenModule(file_name_)) entry_ = dlsym(handle, entry_name_);
  return entry_;
}

}  // namespace platform
