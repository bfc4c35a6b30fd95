#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "audio/FileReading.h"
#include "cli/BpmWrite.h"
#include "cli/Interruption.h"
#include "cli/Options.h"
#include "cli/OrderedJobs.h"
#include "cli/Report.h"
#include "platform/support/Status.h"

namespace {

constexpr const char* kProgram = "tempori-tempo";

void Print(std::FILE* stream, const std::string& text) { std::fwrite(text.data(), 1, text.size(), stream); }

void Complain(const std::string& name, const std::string& what) {
  Print(stderr, std::string(kProgram) + ": " + cli::OneLineName(name) + ": " + what + "\n");
}

// Each file read on a thread of the pool, then printed (and written) in the order given, until
// an interruption; true when every one was read, and written where asked.
bool ReadFiles(const cli::Options& options) {
  std::vector<audio::FileReading> files(options.files.size());
  bool all_done = true;
  auto read = [&](size_t i) {
    files[i] = audio::ReadFile(options.files[i], options.low, options.high, options.bpm, cli::Interrupted());
  };
  auto show = [&](size_t i) {
    if (cli::Interrupted()) return;
    audio::FileReading& file = files[i];
    if (file.status != B_OK) {
      Complain(file.path, StatusText(file.status));
      all_done = false;
      return;
    }
    std::string report;
    if (options.write != cli::WriteTarget::kNothing) all_done &= cli::WriteBpm(&file, options.write, &report);
    if (options.tsv) {
      Print(stdout, cli::TsvRow(file));
      // The table stays a table: how each write went goes beside it.
      if (!report.empty()) Complain(file.path, report);
    } else {
      Print(stdout, cli::ReadableLine(file) + (report.empty() ? "" : "; " + report) + "\n");
    }
    std::fflush(stdout);
  };
  if (options.tsv) Print(stdout, cli::kTsvHeader);
  cli::RunInOrder(files.size(), options.jobs, read, show);
  return all_done;
}

}  // namespace

int main(int argc, char** argv) {
  // The desktop's locale, as the window runs in; no number read or printed follows it.
  std::setlocale(LC_ALL, "");
  cli::Options options;
  std::string error;
  switch (cli::ParseOptions(argc, argv, &options, &error)) {
    case cli::Request::kHelp:
      Print(stdout, cli::kHelpText);
      return 0;
    case cli::Request::kVersion:
      Print(stdout, std::string(kProgram) + " " TEMPORI_VERSION_TEXT "\n");
      return 0;
    case cli::Request::kUsageError:
      Print(stderr, std::string(kProgram) + ": " + error + "\nTry '" + kProgram + " --help'.\n");
      return 2;
    case cli::Request::kRun:
      break;
  }
  cli::CatchInterruptions();
  bool all_done = ReadFiles(options);
  const bool printed = std::fflush(stdout) == 0 && !std::ferror(stdout);
  cli::EndIfInterrupted();
  if (!printed) {
    Print(stderr, std::string(kProgram) + ": the output could not be written\n");
    return 1;
  }
  return all_done ? 0 : 1;
}
