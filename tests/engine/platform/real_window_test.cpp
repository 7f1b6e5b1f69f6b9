#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/base/strings.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

/// A key and a click on the screen's top left quarter each write a saved cell, and so show in the profile.
constexpr std::string_view kScene = R"(
- components: [CBUserIntentKeyboard: {cubby: HighLevelGameModeType, KeysToTrack: [UpArrow], Output: key-arrived}]
- components: [Canvas]
  children:
    - components:
        - Anchors: {area: [0, 0, 0.5, 0.5]}
        - Button
        - CBUserIntentButton: {cbUI: Mainmenu3LastChoice, ValueToSet: click-arrived}
)";

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

/// A shell command that runs beside the test. It has to `exec` its program, so that signals reach it.
class Process {
 public:
  explicit Process(const std::string& command) {
    // A test runner in the background ignores SIGINT, and its children would inherit that.
    signal(SIGINT, SIG_DFL);
    const char* arguments[] = {"sh", "-c", command.c_str(), nullptr};
    EXPECT_EQ(posix_spawnp(&id_, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
  }
  Process(const Process&) = delete;
  ~Process() { Stop(SIGTERM); }

  /// Waits for the end, and gives the exit code, or -1 when a signal killed the program.
  int Wait() {
    if (!Eventually([&] { return HasEnded(); })) {
      kill(id_, SIGKILL);
      waitpid(std::exchange(id_, 0), &status_, 0);
    }
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }

  int Stop(int signalNumber) {
    if (!HasEnded()) kill(id_, signalNumber);
    return Wait();
  }

 private:
  bool HasEnded() {
    if (id_ != 0 && waitpid(id_, &status_, WNOHANG) == id_) id_ = 0;
    return id_ == 0;
  }

  pid_t id_ = 0;
  int status_ = 0;
};

/// A copy of the real program, with one more scene in its data, on an X server of its own.
class RealWindowTest : public testing::Test {
 protected:
  RealWindowTest() {
    fs::path project = ProgramFolder();
    while (project.has_relative_path() && !fs::exists(project / "data/layers.txt")) project = project.parent_path();
    fs::copy(project / "data", In("data"), fs::copy_options::recursive);
    fs::copy(ProgramFolder() / "skyhook", In("skyhook"));
    fs::create_directories(In("data/Scenes"));
    WriteFile(In("data/Scenes/fixture.scene.yaml"), kScene);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
  }

  fs::path In(const std::string& name) const { return folder_.Path() / name; }
  std::string Read(const std::string& name) const { return ReadFile(In(name)).value_or(""); }

  void StartXServer() {
    xServer_.emplace(
        fmt::format("exec Xvfb -displayfd 1 -noreset -screen 0 800x600x24 >'{}' 2>/dev/null", In("display").string()));
    ASSERT_TRUE(Eventually([&] { return Read("display").ends_with('\n'); })) << "Xvfb did not start";
    setenv("DISPLAY", fmt::format(":{}", Trim(Read("display"))).c_str(), 1);
  }

  void StartGame(const std::string& environment, const std::string& options = "") {
    game_.emplace(fmt::format("cd '{}' && {} exec ./skyhook --scene fixture --profile profile --size 640x360 {} 2>log",
                              folder_.Path().string(), environment, options));
  }

  /// Runs xdotool's `actions` with the game's window as "%1".
  static void Xdotool(const std::string& actions) {
    const int status =
        std::system(("timeout 60 xdotool search --sync --onlyvisible --name Skyhook " + actions).c_str());
    ASSERT_EQ(status, 0) << actions;
  }

  /// Repeats `actions`, which may come before the game is ready, until the profile holds `text`.
  bool RepeatUntilSaved(const std::string& actions, std::string_view text) const {
    return Eventually([&] {
      Xdotool(actions);
      return Contains(Read("profile/preferences"), text);
    });
  }

  bool KeyActs() const { return RepeatUntilSaved("mousemove --window %1 0 0 key --window 0 Up", "key-arrived"); }

  bool ClickActs(int x, int y) const {
    return RepeatUntilSaved(fmt::format("mousemove --window %1 {} {} click --window 0 1", x, y), "click-arrived");
  }

  TemporaryFolder folder_;
  std::optional<Process> xServer_;
  std::optional<Process> game_;
};

TEST_F(RealWindowTest, KeyAndClickActAndSigtermQuitsInOrder) {
  ASSERT_NO_FATAL_FAILURE(StartXServer());
  StartGame("SDL_AUDIODRIVER=dummy");
  ASSERT_TRUE(KeyActs()) << Read("log");
  EXPECT_TRUE(ClickActs(100, 50));
  EXPECT_EQ(game_->Stop(SIGTERM), 0);
  EXPECT_EQ(Read("log"), "");
}

TEST_F(RealWindowTest, PlaysOnWithoutSoundAndThroughHidingAndResizingAndQuitsOnSigint) {
  ASSERT_NO_FATAL_FAILURE(StartXServer());
  StartGame("SDL_AUDIODRIVER=none", "--flavour touch");
  Xdotool("windowmove %1 0 0 windowsize --sync %1 1 1");
  ASSERT_TRUE(KeyActs()) << Read("log");

  // This point is on the button only once the picture has followed the window into portrait.
  Xdotool("windowunmap --sync %1 sleep 0.1 windowmap --sync %1 windowsize --sync %1 300 600");
  EXPECT_TRUE(ClickActs(100, 280));
  EXPECT_EQ(game_->Stop(SIGINT), 0);
  EXPECT_THAT(Read("log"), testing::MatchesRegex("warning: Playing without sound[^\n]*\n"));
}

TEST_F(RealWindowTest, WithoutADisplayOrWithoutGlItSaysSoInOneLineAndFails) {
  const std::pair<std::string, std::string> cases[] = {{"", "no display"}, {"SDL_VIDEODRIVER=dummy", "OpenGL ES 3"}};
  for (const auto& [environment, problem] : cases) {
    StartGame(environment);
    EXPECT_EQ(game_->Wait(), 1);
    EXPECT_THAT(Read("log"), testing::MatchesRegex("error: Cannot open a window[^\n]*" + problem + "[^\n]*\n"));
  }
}

}  // namespace
}  // namespace skyhook
