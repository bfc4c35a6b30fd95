#include "platform/media/ProbeModule.h"

#include "platform/media/HeaderLengths.h"

// Built into the media module only; the program reaches it by name (ProbeLoader.cpp).
extern "C" __attribute__((visibility("default"))) void tempori_probe_audio_file(const entry_ref* ref,
                                                                                const std::atomic<bool>* cancel,
                                                                                platform::FileFacts* facts) {
  *facts = platform::ProbeAudioFile(ref, cancel);
}

extern "C" __attribute__((visibility("default"))) void tempori_use_header_lengths(bool use) {
  platform::UseHeaderLengths(use);
}
