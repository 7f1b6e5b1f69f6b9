/*
 * Starts an X server and the game as child processes and learns what they do from files in the
 * temporary folder. The display number goes into DISPLAY, which later children inherit, so the
 * server has to be started before the game or any key press.
 */
#include "support/desktop_test.h"

#include <fmt/core.h>

#include "engine/base/strings.h"

namespace skyhook {

DesktopTest::DesktopTest() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
}

void DesktopTest::StartXServer() {
  // With exec, Xvfb takes the place of the shell instead of running as its child.
  xServer_.emplace(
      fmt::format("exec Xvfb -displayfd 1 -noreset -screen 0 800x600x24 >'{}' 2>/dev/null", In("display").string()));
  // The newline shows that the number is complete; without it, "12" might be read as "1".
  ASSERT_TRUE(Eventually([&] { return Read("display").ends_with('\n'); })) << "Xvfb did not start";
  setenv("DISPLAY", fmt::format(":{}", Trim(Read("display"))).c_str(), 1);
}

void DesktopTest::StartGame(const std::filesystem::path& program, const std::string& environment,
                            const std::string& options) {
  game_.emplace(fmt::format("cd '{}' && {} exec '{}' --profile profile --size 640x360 {} 2>log",
                            folder_.Path().string(), environment, program.string(), options));
}

void DesktopTest::Xdotool(const std::string& actions) {
  const int status = std::system(("timeout 120 xdotool search --sync --onlyvisible --name Skyhook " + actions).c_str());
  ASSERT_EQ(status, 0) << actions;
}

void DesktopTest::TapKey(const std::string& key) { ASSERT_EQ(std::system(("xdotool key " + key).c_str()), 0) << key; }

bool DesktopTest::ProfileHolds(std::string_view text) const { return Contains(Read("profile/preferences"), text); }

}  // namespace skyhook
