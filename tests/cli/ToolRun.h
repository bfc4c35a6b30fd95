#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/fixtures/Fixtures.h"

// What a program run to its end left: its exit status (128 + the signal that ended it, if one
// did) and everything it wrote to standard output and standard error.
struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

// A program started with these arguments, without a shell, in this process's environment
// changed by `environment` ("NAME=value" sets a variable, a bare "NAME" takes it away) and in
// `folder`, or this process's working folder when it is empty; its output goes to files until
// Wait.
class StartedTool {
 public:
  StartedTool(const std::string& program, const std::vector<std::string>& arguments,
              const std::vector<std::string>& environment = {}, const std::string& folder = {});
  ~StartedTool();
  StartedTool(const StartedTool&) = delete;
  StartedTool& operator=(const StartedTool&) = delete;

  // -1 when it could not be started.
  pid_t Pid() const { return pid_; }
  ToolRun Wait();

 private:
  TempDir outputs_;
  pid_t pid_ = -1;
};

// The same, run to its end.
ToolRun RunTool(const std::string& program, const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment = {}, const std::string& folder = {});
