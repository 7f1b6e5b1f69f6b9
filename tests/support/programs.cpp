/*
 * Runs a built program through the shell in a temporary folder, where files serve as its input,
 * output and log, and reads them back when it has ended.
 */
#include "support/programs.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include <cstdlib>

#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace skyhook {

ProgramRun RunProgram(const std::string& name, const std::string& arguments, const std::string& input) {
  const TemporaryFolder folder;
  WriteFile(folder.Path() / "in", input);
  const std::string command = fmt::format("cd '{}' && '{}' {} <in >out 2>log", folder.Path().string(),
                                          (ProgramFolder() / name).string(), arguments);
  const int status = std::system(command.c_str());

  ProgramRun run;
  // `std::system` gives a wait status, which has to be unpacked. -1 stands for an end without an
  // exit code.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Two lines "a" and "b", each with its line break, split into "a", "b" and an empty piece.
  run.answers = Split(ReadFile(folder.Path() / "out").value(), '\n');
  run.answers.pop_back();  // what follows the last line break
  run.log = ReadFile(folder.Path() / "log").value();
  return run;
}

}  // namespace skyhook
