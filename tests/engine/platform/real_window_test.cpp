#include <fmt/core.h>
#include <signal.h>

#include "support/desktop_test.h"

namespace skyhook {
namespace {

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

/// A copy of the real program, with one more scene in its data.
class RealWindowTest : public DesktopTest {
 protected:
  RealWindowTest() {
    fs::path project = ProgramFolder();
    while (project.has_relative_path() && !fs::exists(project / "data/layers.txt")) project = project.parent_path();
    fs::copy(project / "data", In("data"), fs::copy_options::recursive);
    fs::copy(ProgramFolder() / "skyhook", In("skyhook"));
    fs::create_directories(In("data/Scenes"));
    WriteFile(In("data/Scenes/fixture.scene.yaml"), kScene);
  }

  void StartGame(const std::string& environment, const std::string& options = "") {
    DesktopTest::StartGame(In("skyhook"), environment, "--scene fixture " + options);
  }

  /// Repeats `actions`, which may come before the game is ready, until the profile holds `text`.
  bool RepeatUntilSaved(const std::string& actions, std::string_view text) const {
    return Eventually([&] {
      Xdotool(actions);
      return ProfileHolds(text);
    });
  }

  bool KeyActs() const { return RepeatUntilSaved("mousemove --window %1 0 0 key --window 0 Up", "key-arrived"); }

  bool ClickActs(int x, int y) const {
    return RepeatUntilSaved(fmt::format("mousemove --window %1 {} {} click --window 0 1", x, y), "click-arrived");
  }
};

TEST_F(RealWindowTest, KeyAndClickActAndSigtermQuitsInOrder) {
  ASSERT_NO_FATAL_FAILURE(StartXServer());
  StartGame("SDL_AUDIODRIVER=dummy");
  ASSERT_TRUE(KeyActs()) << Read("log");
  EXPECT_TRUE(ClickActs(100, 50));
  EXPECT_EQ(Game().Stop(SIGTERM), 0);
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
  EXPECT_EQ(Game().Stop(SIGINT), 0);
  EXPECT_THAT(Read("log"), testing::MatchesRegex("warning: Playing without sound[^\n]*\n"));
}

TEST_F(RealWindowTest, WithoutADisplayOrWithoutGlItSaysSoInOneLineAndFails) {
  const std::pair<std::string, std::string> cases[] = {{"", "no display"}, {"SDL_VIDEODRIVER=dummy", "OpenGL ES 3"}};
  for (const auto& [environment, problem] : cases) {
    StartGame(environment);
    EXPECT_EQ(Game().Wait(), 1);
    EXPECT_THAT(Read("log"), testing::MatchesRegex("error: Cannot open a window[^\n]*" + problem + "[^\n]*\n"));
  }
}

}  // namespace
}  // namespace skyhook
