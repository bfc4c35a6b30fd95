#pragma once

#include <string>

#include "audio/FileReading.h"
#include "cli/Options.h"

namespace cli {

// Writes the file's BPM as Write Tag or Write Attribute does; true when it was written. `report`
// tells the result in a few words: "tag written: 120.00", "not written: file is read-only".
bool WriteBpm(audio::FileReading* file, WriteTarget target, std::string* report);

}  // namespace cli
