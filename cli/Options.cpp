/*
 * Turns the arguments into Options in one pass from left to right, then checks the combinations
 * that no single argument can settle. The readers of values store what they parsed before they
 * check its range, so after a usage error `options` may hold a refused value. --help and --version
 * return at once, whatever follows them.
 */
#include "cli/Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "calc/FileTempo.h"
#include "platform/kernel/Cores.h"

namespace cli {
namespace {

// Enough threads for any machine; more would only cost memory.
constexpr unsigned kMostJobs = 1024;

// A number as the C locale writes it, the whole text and nothing else: "90,5" is no number.
template <typename Number>
bool ReadWhole(std::string_view text, Number* value) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, *value);
  // from_chars stops at the first character it cannot use, so "12x" parses but leaves `stop` short
  // of the end. It takes no leading space or plus sign, and for an unsigned Number no minus, so
  // "-1" fails rather than wraps.
  return error == std::errc() && stop == end && !text.empty();
}

bool ReadRange(std::string_view text, Options* options) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return false;
  double low = 0;
  double high = 0;
  if (!ReadWhole(text.substr(0, colon), &low) || !ReadWhole(text.substr(colon + 1), &high)) return false;
  options->low = float(low);
  options->high = float(high);
  // Checked after narrowing to float, since two doubles that differ only slightly can become the
  // same float, which makes no range. from_chars also reads "inf" and "nan", which isfinite
  // refuses.
  return std::isfinite(options->low) && std::isfinite(options->high) && options->low > 0 &&
         options->low < options->high;
}

bool ReadBpm(std::string_view text, Options* options) {
  double bpm = 0;
  if (!ReadWhole(text, &bpm)) return false;
  options->bpm = float(bpm);
  // 1e-60 becomes 0 as a float and is refused here, which keeps 0 free to mean that --bpm was not
  // given.
  return std::isfinite(options->bpm) && options->bpm > 0;
}

bool ReadJobs(std::string_view text, Options* options) {
  return ReadWhole(text, &options->jobs) && options->jobs >= 1 && options->jobs <= kMostJobs;
}

// An option's value, given as "--name=value" or as the next argument.
bool TakeValue(std::string_view argument, std::string_view name, int argc, const char* const* argv, int* at,
               std::string_view* value) {
  // The '=' must follow the name directly, so "--bpmx=1" is not taken for --bpm.
  if (argument.size() > name.size() && argument.substr(0, name.size()) == name && argument[name.size()] == '=') {
    *value = argument.substr(name.size() + 1);
    return true;
  }
  // In the two-argument form `*at` moves onto the value, so the caller's loop does not read it
  // again. The value is taken even if it looks like an option: "--bpm --tsv" tries "--tsv" as the
  // tempo. With no argument left the value is empty, which all three readers refuse.
  if (argument != name) return false;
  *value = *at + 1 < argc ? std::string_view(argv[++*at]) : std::string_view();
  return true;
}

}  // namespace

const char* const kHelpText =
    "Usage: tempori-tempo [--range LOW:HIGH] [--write | --attribute] [--bpm BPM] [--jobs N] [--tsv] FILE...\n"
    "Detects the tempo of each audio file and tells whether it is a loop of whole bars.\n"
    "\n"
    "  --range LOW:HIGH  fold the detected tempo into this range (default 70:180)\n"
    "  --write           write the BPM into the file's tempo tags\n"
    "  --attribute       write the BPM into the file's user.BPM attribute\n"
    "  --bpm BPM         with --write or --attribute: write this tempo, detecting none\n"
    "  --jobs N          analyse N files at once (default: the cores it may use)\n"
    "  --tsv             print a header and one tab-separated row per file:\n"
    "                    file, detected, kind, bars, bpm, stored\n"
    "  --help            print this help and end\n"
    "  --version         print the version and end\n"
    "\n"
    "Exit status: 0 when every file was read (and written), 1 otherwise, 2 for a usage error.\n";

Request ParseOptions(int argc, const char* const* argv, Options* options, std::string* error) {
  *options = Options{};
  // Set before the loop so that an option overrides its default; of a repeated option the last one
  // counts.
  options->low = calc::kTempoRangeLow;
  options->high = calc::kTempoRangeHigh;
  options->jobs = AllowedCores();
  bool write = false;
  bool attribute = false;
  bool only_files = false;
  for (int at = 1; at < argc; ++at) {
    const std::string_view argument = argv[at];
    std::string_view value;
    // An empty argument and a lone "-" count as file names too.
    if (only_files || argument.size() < 2 || argument[0] != '-') {
      options->files.emplace_back(argument);
    } else if (argument == "--") {
      only_files = true;
    } else if (argument == "--help") {
      return Request::kHelp;
    } else if (argument == "--version") {
      return Request::kVersion;
    } else if (argument == "--write") {
      write = true;
    } else if (argument == "--attribute") {
      attribute = true;
    } else if (argument == "--tsv") {
      options->tsv = true;
    } else if (TakeValue(argument, "--range", argc, argv, &at, &value)) {
      if (!ReadRange(value, options)) {
        *error = "--range takes LOW:HIGH, two numbers above 0 with LOW below HIGH, such as 70:180";
        return Request::kUsageError;
      }
    } else if (TakeValue(argument, "--bpm", argc, argv, &at, &value)) {
      if (!ReadBpm(value, options)) {
        *error = "--bpm takes a tempo above 0, such as 128 or 127.5";
        return Request::kUsageError;
      }
    } else if (TakeValue(argument, "--jobs", argc, argv, &at, &value)) {
      if (!ReadJobs(value, options)) {
        *error = "--jobs takes a whole number from 1 to " + std::to_string(kMostJobs);
        return Request::kUsageError;
      }
    } else {
      *error = "unknown option " + std::string(argument);
      return Request::kUsageError;
    }
  }
  if (write && attribute) {
    *error = "--write and --attribute cannot be given together";
    return Request::kUsageError;
  }
  options->write = write ? WriteTarget::kTag : attribute ? WriteTarget::kAttribute : WriteTarget::kNothing;
  // Must wait until the loop is over, because --bpm may stand before the --write it needs.
  if (options->bpm > 0 && options->write == WriteTarget::kNothing) {
    *error = "--bpm needs --write or --attribute";
    return Request::kUsageError;
  }
  if (options->files.empty()) {
    *error = "no file given";
    return Request::kUsageError;
  }
  return Request::kRun;
}

}  // namespace cli
