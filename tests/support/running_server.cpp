/*
 * Starts the server as a child process, and waits in the constructor for the first line of its
 * output, which ends with its URL. The destructor kills the child and reaps it.
 */
#include "support/running_server.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "engine/base/files.h"

namespace skyhook {

RunningServer::RunningServer(const std::filesystem::path& data) {
  const std::filesystem::path program = ProgramFolder() / "skyhook-server";
  int output[2];
  if (pipe(output) != 0) throw std::runtime_error("no pipe to the server");
  process_ = fork();
  if (process_ == 0) {
    // The destructor does not run if the test crashes, so the kernel is asked to kill the server
    // then.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output[1], STDOUT_FILENO);
    execl(program.c_str(), program.c_str(), "--port", "0", "--data", data.c_str(), nullptr);
    _exit(EXIT_FAILURE);
  }
  // While this copy of the writing end stayed open, `read` would wait for ever on a server that
  // had died silently.
  close(output[1]);
  std::string announcement;
  for (char c; read(output[0], &c, 1) == 1 && c != '\n';) announcement += c;
  close(output[0]);
  if (announcement.empty()) throw std::runtime_error("the server did not start");
  // The URL is the last word. In a line without a space, `npos` + 1 is 0, which takes the whole
  // line.
  url_ = announcement.substr(announcement.rfind(' ') + 1);
}

RunningServer::~RunningServer() {
  kill(process_, SIGKILL);
  waitpid(process_, nullptr, 0);
}

}  // namespace skyhook
