#pragma once

#include <string>
#include <vector>

namespace cli {

// Where --write and --attribute put the BPM.
enum class WriteTarget { kNothing, kTag, kAttribute };

struct Options {
  float low = 0;  // the tempo range the detected tempo is folded into
  float high = 0;
  WriteTarget write = WriteTarget::kNothing;
  float bpm = 0;      // --bpm: the tempo to write, with nothing detected; 0 without it
  unsigned jobs = 0;  // files analysed at once
  bool tsv = false;
  std::vector<std::string> files;
};

enum class Request { kRun, kHelp, kVersion, kUsageError };

// The command line read into `options`; for a usage error, what is wrong in `error`.
Request ParseOptions(int argc, const char* const* argv, Options* options, std::string* error);

// What --help prints.
extern const char* const kHelpText;

}  // namespace cli
