#pragma once

#include <string>
#include <vector>

namespace skyhook {

/// How a run of a real program ended.
struct ProgramRun {
  int exitCode = 0;
  std::vector<std::string> answers;  ///< the lines of its standard output
  std::string log;
};

/// Runs one of the built programs to its end, from another working directory. `arguments` goes through the shell.
ProgramRun RunProgram(const std::string& name, const std::string& arguments, const std::string& input = "");

/// Runs build/skyhook-drive on a script of one command to a line.
inline ProgramRun RunDriver(const std::string& options, const std::string& script) {
  return RunProgram("skyhook-drive", options, script);
}

}  // namespace skyhook
