/*
 * Runs a shell command as a child process and sees to it that it ends. `id_` names the child until
 * `waitpid` has reaped it and is 0 from then on, which is how the methods know that nothing is
 * left to signal or to wait for.
 */
#include "support/process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <utility>

namespace skyhook {

using namespace std::chrono_literals;

// The condition is asked before the clock, so one that holds at once costs no sleep.
bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 120s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

Process::Process(const std::string& command) {
  // A test runner in the background ignores SIGINT, and its children would inherit that.
  signal(SIGINT, SIG_DFL);
  const char* arguments[] = {"sh", "-c", command.c_str(), nullptr};
  EXPECT_EQ(posix_spawnp(&id_, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
}

Process::~Process() { Stop(SIGTERM); }

bool Process::HasEnded() {
  // Given an id of 0, `waitpid` would take a child of the whole process group, so that case is
  // ruled out first.
  if (id_ != 0 && waitpid(id_, &status_, WNOHANG) == id_) id_ = 0;
  return id_ == 0;
}

int Process::Wait() {
  if (!Eventually([&] { return HasEnded(); })) {
    // A program that outlasts the deadline is killed, and the result is then -1.
    kill(id_, SIGKILL);
    waitpid(std::exchange(id_, 0), &status_, 0);
  }
  return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

int Process::Stop(int signalNumber) {
  // After the end `id_` is 0, and `kill` with 0 would signal the test's own process group.
  if (!HasEnded()) kill(id_, signalNumber);
  return Wait();
}

}  // namespace skyhook
