#include <dlfcn.h>

#include <map>
#include <mutex>
#include <string>

#include "platform/kernel/ProgramModule.h"
#include "platform/media/MediaModule.h"
#include "platform/midi/MidiModule.h"
#include "platform/testing/Testing.h"

// The test programs' ProgramModule::Entry, which takes the place of kernel/ProgramModule.cpp's:
// a test program lives in a folder of its own, so it opens this build's modules, or the file a
// test chose. Every look reads the choice, so that a new one counts from the next look; a module
// once open stays open and is not opened again, as the program's never is.
namespace {

std::mutex chosen_mutex;
std::map<std::string, std::string> chosen_paths = {{platform::kMediaModuleName, TEMPORI_MEDIA_MODULE},
                                                   {platform::kMidiModuleName, TEMPORI_MIDI_MODULE}};

void Choose(const char* file_name, const char* path, const char* built) {
  std::lock_guard<std::mutex> lock(chosen_mutex);
  chosen_paths[file_name] = path != nullptr ? path : built;
}

std::map<std::string, void*> opened_modules;

// The module chosen for that file name, opened once.
void* ChosenModule(const char* file_name) {
  std::lock_guard<std::mutex> lock(chosen_mutex);
  const std::string& path = chosen_paths[file_name];
  void*& handle = opened_modules[path];
  if (handle == nullptr) handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  return handle;
}

}  // namespace

void* platform::ProgramModule::Entry() {
  std::lock_guard<std::mutex> lock(mutex_);
  void* handle = ChosenModule(file_name_);
  entry_ = handle != nullptr ? dlsym(handle, entry_name_) : nullptr;
  return entry_;
}

void UseMediaModule(const char* path) { Choose(platform::kMediaModuleName, path, TEMPORI_MEDIA_MODULE); }

void UseMidiModule(const char* path) { Choose(platform::kMidiModuleName, path, TEMPORI_MIDI_MODULE); }
