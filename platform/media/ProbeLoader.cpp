#include <dlfcn.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/Testing.h"
#include "platform/media/ProbeModule.h"

namespace platform {
namespace {

struct LoadedModule {
  std::mutex mutex;
  std::string chosen_path;  // a test's choice; empty for the program's own places
  void* handle = nullptr;
  ProbeEntry entry = nullptr;
};

LoadedModule& Module() {
  static LoadedModule module;
  return module;
}

std::string ProgramFolder() {
  std::vector<char> path(4096);
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return {};
  std::string program(path.data(), size_t(length));
  return program.substr(0, program.rfind('/') + 1);
}

// Beside the program (the build tree), then where an install puts it relative to the program,
// as the images are found.
std::vector<std::string> CandidatePaths(const std::string& chosen) {
  if (!chosen.empty()) return {chosen};
  const std::string folder = ProgramFolder();
  return {folder + kMediaModuleName, folder + TEMPORI_MODULE_FROM_BINARY "/" + kMediaModuleName};
}

// The module's entry, opening it first if need be; null without a module. MODULE is locked.
ProbeEntry EntryLocked(LoadedModule& module) {
  for (const std::string& path : CandidatePaths(module.chosen_path)) {
    if (module.entry != nullptr) break;
    module.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module.handle != nullptr) module.entry = reinterpret_cast<ProbeEntry>(dlsym(module.handle, kMediaModuleEntry));
  }
  return module.entry;
}

}  // namespace

// Without the module no file can be read: every import fails as for a file of no known format.
FileFacts ProbeAudioFile(const entry_ref* ref, const std::atomic<bool>* cancel) {
  LoadedModule& module = Module();
  ProbeEntry entry;
  {
    std::lock_guard<std::mutex> lock(module.mutex);
    entry = EntryLocked(module);
  }
  FileFacts facts;
  if (entry == nullptr) {
    facts.status = B_MEDIA_NO_HANDLER;
    return facts;
  }
  entry(ref, cancel, &facts);
  return facts;
}

}  // namespace platform

void UseMediaModule(const char* path) {
  platform::LoadedModule& module = platform::Module();
  std::lock_guard<std::mutex> lock(module.mutex);
  module.chosen_path = path != nullptr ? path : "";
  module.handle = nullptr;
  module.entry = nullptr;
}

void UseHeaderLengths(bool use) {
  platform::LoadedModule& module = platform::Module();
  std::lock_guard<std::mutex> lock(module.mutex);
  if (platform::EntryLocked(module) == nullptr) return;
  if (auto header_switch = reinterpret_cast<platform::HeaderSwitch>(dlsym(module.handle, platform::kMediaModuleHeaderSwitch)))
    header_switch(use);
}
