/*
 * Runs a program as a child process and collects its exit status and output. The constructor
 * builds the argument and environment arrays and spawns the child with its output going to two
 * files in outputs_; Wait reaps the child and reads those files back. pid_ is positive only while
 * a child is still to be reaped.
 */
#include "tests/cli/ToolRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

extern char** environ;

namespace {

std::vector<std::string> ChangedEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) variables.emplace_back(*variable);
  for (const std::string& change : changes) {
    const std::string name = change.substr(0, change.find('='));
    // The "=" in the prefix keeps a change to PATH from also removing PATHEXT. A bare name ends
    // here; "PATH=/bin" is appended again below.
    std::erase_if(variables, [&](const std::string& variable) { return variable.rfind(name + "=", 0) == 0; });
    if (change.find('=') != std::string::npos) variables.push_back(change);
  }
  return variables;
}

// The pointers lead into the words themselves, so the strings must stay alive and unchanged until
// the spawn call returns.
std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

StartedTool::StartedTool(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment, const std::string& folder) {
  std::vector<std::string> words = {program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<std::string> variables = ChangedEnvironment(environment);
  std::vector<char*> argv = Pointers(words);
  std::vector<char*> envp = Pointers(variables);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outputs_.Path("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, outputs_.Path("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
}

StartedTool::~StartedTool() {
  if (pid_ > 0) Wait();
}

ToolRun StartedTool::Wait() {
  ToolRun run;
  int status = 0;
  // A child killed by signal 9 gives 137; without a child, status keeps its -1.
  if (pid_ > 0 && waitpid(pid_, &status, 0) == pid_)
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // Keeps a later Wait, or the destructor, from waiting for a pid already reaped.
  pid_ = -1;
  run.out = FileBytes(outputs_.Path("out"));
  run.err = FileBytes(outputs_.Path("err"));
  return run;
}

ToolRun RunTool(const std::string& program, const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment, const std::string& folder) {
  return StartedTool(program, arguments, environment, folder).Wait();
}
