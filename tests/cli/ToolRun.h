#pragma once

#include <string>
#include <vector>

// What a program run to its end left: its exit status (128 + the signal that ended it, if one
// did) and everything it wrote to standard output and standard error.
struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the program with these arguments, without a shell, in this process's environment
// changed by `environment` ("NAME=value" sets a variable, a bare "NAME" takes it away) and in
// `folder`, or this process's working folder when it is empty.
ToolRun RunTool(const std::string& program, const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment = {}, const std::string& folder = {});
