#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace skyhook {

/// Asks again and again until `condition` holds. It gives up only after a time that no machine should need.
bool Eventually(const std::function<bool()>& condition);

/// A shell command that runs beside the test. It has to `exec` its program, so that signals reach it.
class Process {
 public:
  explicit Process(const std::string& command);
  Process(const Process&) = delete;
  ~Process();

  bool HasEnded();

  /// Waits for the end, and gives the exit code, or -1 when a signal killed the program.
  int Wait();
  int Stop(int signalNumber);

 private:
  pid_t id_ = 0;
  int status_ = 0;
};

}  // namespace skyhook
