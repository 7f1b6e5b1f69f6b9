#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/base/files.h"
#include "support/process.h"

namespace skyhook {

/// The real program in a real window, on an X server of its own. It works in a temporary folder, which holds its
/// "profile" and its "log".
class DesktopTest : public testing::Test {
 protected:
  DesktopTest();

  std::filesystem::path In(const std::string& name) const { return folder_.Path() / name; }
  std::string Read(const std::string& name) const { return ReadFile(In(name)).value_or(""); }

  void StartXServer();

  /// `environment` and `options` go through the shell.
  void StartGame(const std::filesystem::path& program, const std::string& environment, const std::string& options = "");
  Process& Game() { return *game_; }

  /// Runs xdotool's `actions` with the game's window as "%1".
  static void Xdotool(const std::string& actions);

  /// Presses and releases a key, by its X name. It goes to the window under the mouse.
  static void TapKey(const std::string& key);

  bool ProfileHolds(std::string_view text) const;

 private:
  TemporaryFolder folder_;
  std::optional<Process> xServer_;
  std::optional<Process> game_;
};

}  // namespace skyhook
