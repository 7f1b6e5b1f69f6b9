/*
 * Takes four flavours from a later launch through the menus and out of the game, by text commands
 * for the driver. LaunchAgain comes first, and each Go starts from the scene that the one before
 * it reached, so one wrong step upsets the rest. The last test runs two separate processes on one
 * profile instead.
 */
#include "engine/preferences/preferences.h"
#include "engine/scene/scenes.h"
#include "framework/gui/mr.h"
#include "support/game_test.h"
#include "support/programs.h"

namespace skyhook {
namespace {

/// A later launch, taken through the menus and out of the game by one flavour's own input.
class MenusJourney : public GameTest {
 protected:
  // The preference has to be set before Launch, so that the start leads to the story and its
  // STATUS REPORT, not to the tutorial.
  void LaunchAgain(const std::string& options) {
    Preferences::SetInt("FTUE_Done_20190721", 1);
    Launch("--scene zeroscene " + options);
    Drive("until text STATUS REPORT");
  }

  /// Gives the commands of the driver a frame apart, and expects them to lead to `scene`.
  void Go(std::initializer_list<std::string> commands, std::string_view scene) {
    // The frame in between keeps a press and its release, such as `pad a 1` and `pad a 0`, apart.
    for (const std::string& command : commands) {
      Drive(command);
      RunFrames();
    }
    RunSeconds(0.3f);
    EXPECT_EQ(Scenes::ActiveName(), scene);
  }

  void ExpectToQuit() {
    RunSeconds(0.5f);
    EXPECT_TRUE(Application::QuitRequested());
  }

  static std::string ClickAt(const Rect& rect) { return fmt::format("click {} {}", rect.Center().x, rect.Center().y); }
  static std::string ClickHiddenStatistics() { return ClickAt(MR::SR(0.7f, 0.475f, 0.3f, 0.05f)); }

  void TourWithKeyboardAndMouse() {
    Go({"tap Space", "tap Return"}, "mainmenu3");
    Go({"tap UpArrow", "tap Return"}, "options");
    Go({"press CREDITS"}, "credits");
    Go({ClickHiddenStatistics()}, "statistics");
    // Each Escape goes back one screen, and the last one leads from the main menu to the quit
    // screen. Return confirms there without a change of scene, so the next step expects the same
    // name.
    for (const char* scene : {"credits", "options", "mainmenu3", "quitapp_touch"}) Go({"tap Escape"}, scene);
    Go({"tap Return"}, "quitapp_touch");
    ExpectToQuit();
  }
};

TEST_F(MenusJourney, OnADesktop) {
  LaunchAgain("--flavour pc");
  TourWithKeyboardAndMouse();
}

TEST_F(MenusJourney, OnTheWeb) {
  LaunchAgain("--flavour web");
  TourWithKeyboardAndMouse();
}

TEST_F(MenusJourney, OnAPhone) {
  LaunchAgain("--flavour touch --size 720x1280");
  Go({"touch 0 300 300", "lift 0", "touch 0 300 300", "lift 0"}, "mainmenu3");
  // The first press only selects the entry in the grid; the second opens it.
  Go({"press OPTIONS", "press OPTIONS"}, "options");
  Go({"press CREDITS"}, "credits");
  Go({ClickHiddenStatistics()}, "statistics");
  for (const char* scene : {"credits", "options", "mainmenu3"}) Go({"touch 0 60 60", "lift 0"}, scene);
  Go({"tap Escape"}, "quitapp_touch");  // the phone's back key
  Go({"press Yes"}, "quitapp_touch");
  ExpectToQuit();
}

TEST_F(MenusJourney, OnATelevision) {
  LaunchAgain("--flavour tv");
  Go({"pad a 1", "pad a 0", "pad a 1", "pad a 0"}, "mainmenu3");
  Go({"pad dpup 1", "pad dpup 0", "pad a 1", "pad a 0"}, "options");

  // Its options offer no way to the credits, but the controller finds the way back.
  Go({"load statistics"}, "statistics");
  for (const char* scene : {"credits", "options", "mainmenu3"}) Go({"pad b 1", "pad b 0"}, scene);
  Go({"pad back 1", "pad back 0"}, "quitapp_tv");
  // B takes the quit screen back to the menu, so it has to be opened again before A can confirm.
  Go({"pad b 1", "pad b 0"}, "mainmenu3");
  Go({"pad back 1", "pad back 0", "pad a 1", "pad a 0"}, "quitapp_tv");
  ExpectToQuit();
}

TEST_F(MenusJourney, TheFirstLaunchFliesTheTutorialAndTheSecondTellsTheStory) {
  // The fixture's own game ends first. The second process then finds what the first one stored, so
  // the counter reads 2 even though the first went no further than the tutorial.
  Quit();
  const std::string options = "--profile " + Profile().string();
  EXPECT_EQ(RunDriver(options, "until scene cmlevel_ftue1\n").exitCode, 0);
  const ProgramRun second = RunDriver(options, "until scene skyhook_introduction\ncell Statistics/AppLaunchCounter\n");
  EXPECT_THAT(second.answers, testing::ElementsAre("true", "\"2\""));
}

}  // namespace
}  // namespace skyhook
