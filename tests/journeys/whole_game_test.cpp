#include "criticalmass/progress/cm_progress_tracker.h"
#include "cubby/cbm.h"
#include "engine/base/strings.h"
#include "engine/gui/draw_list.h"
#include "engine/scene/scenes.h"
#include "framework/gui/mr.h"
#include "framework/product/configure.h"
#include "framework/scenes/scene_names.h"
#include "framework/settings/settings.h"
#include "lander2d/utilities/lander2d_identifier.h"
#include "rescue/state/flight_state.h"
#include "support/pilots/combat_pilot.h"
#include "support/pilots/lander_pilot.h"
#include "support/pilots/rescue_pilot.h"
#include "support/pilots/rocket_pilot.h"
#include "support/programs.h"

namespace skyhook {
namespace {

/// How the player of a flavour works the menus, as scripts for the driver in which {} is a caption.
struct Player {
  const char* name;
  const char* options;
  std::string moveOn;  ///< to the main menu's next entry
  std::string choose;
  std::string goBack;
  std::string backKey;  ///< for where the screen has no arrow
  bool controllerPutAway = false;
};

std::string TapPad(std::string_view button) { return fmt::format("pad {0} 1\nframes 1\npad {0} 0\nframes 1", button); }

// On a touch screen, the driver's `press` and `click` are a finger.
const Player kPlayers[] = {
    {"Keyboard", "--flavour pc", "tap DownArrow", "tap Return", "tap Escape", "tap Escape"},
    {"MouseOnTheWeb", "--flavour web", "", "press {}", "click 40 40", "tap Escape"},
    {"Phone", "--flavour touch --size 720x1280", "press {}", "press {}", "click 40 40", "tap Escape"},
    {"Television", "--flavour tv", TapPad("dpdown"), TapPad("a"), TapPad("b"), TapPad("back")},
    // A television has a keyboard at times, and no controller.
    {"TelevisionByKeys", "--flavour tv", "tap DownArrow", "tap Return", "tap Escape", "tap Escape", true},
};

/// The script for one of a player's moves. It first takes the time that a screen may stay deaf for.
std::string Script(const std::string& move, std::string_view caption = "") {
  return "frames 90\n" + (move.empty() ? "" : fmt::format(fmt::runtime(move + "\n"), caption));
}

/// The whole game from its first launch, by one flavour's own input and nothing else.
class Journey : public GameTest, public testing::WithParamInterface<Player> {
 protected:
  void WinTheTutorial() {
    if (player_.controllerPutAway) PutAwayTheController();
    Launch(fmt::format("--scene zeroscene {}", player_.options));
    Await("cmlevel_ftue1");
    ASSERT_TRUE(RocketPilotWins(*this));
    GoBackTo("criticalmass_chooselevel");
    GoBackTo("mainmenu3");
    EXPECT_FALSE(Shows("LANDER2D"));
  }

  void WinCriticalMass() {
    Choose("CRITICAL MASS", "criticalmass_chooselevel");
    Choose("PLAY!", "criticalmass_playing");
    ASSERT_TRUE(RocketPilotWins(*this));
    stars_ = CMProgressTracker::CountAllStars();
    EXPECT_GT(stars_, 0);
    GoBackTo("criticalmass_chooselevel");
    GoBackTo("mainmenu3");
  }

  void WinEmployeeRescue() {
    // Only a keyboard's flavours come by the mode's own front page, and only a touch screen gets the lesson.
    Open("EMPLOYEE RESCUE", configure::hasKB() ? "skyhook_mainmenu" : "skyhook_gamemenu");
    if (configure::hasKB()) Choose("PLAY!", "skyhook_gamemenu");
    Choose("CASUAL", configure::hasTouch() ? "skyhook_tutorial" : "skyhook_playing");
    if (configure::hasTouch()) Choose("SKIP", "skyhook_playing");

    ShipPilot pilot(*this);
    FlyRescueMission(pilot);
    Drive("until text Final Game Score");
    rescueScore_ = STATE::ScoreFinal;
    EXPECT_GT(rescueScore_, 0);
    GoBackTo("skyhook_gamemenu");
    if (!configure::TV()) GoBackTo("skyhook_mainmenu");
    GoBackTo("mainmenu3");
  }

  void WinCombat() {
    Open("COMBAT", "combat_playing");
    CombatPilot(*this).FlyLevel();
    GoBackTo("combat_chooselevel");
    GoBackTo("mainmenu3");
    EXPECT_EQ(Shows("LANDER2D"), configure::hasTouch());
  }

  void WinLander2D() {
    Open("LANDER2D", "lander2d_gamemenu");
    Choose("CAPTURE THE BASES", "Lander2DInterstitial_");
    Choose("GO!", "Lander2DBasicModePlayer");
    RunUntil([] { return FindComponent<Lander2DIdentifier>(); }, "the lander");
    LanderPilot(*this, FindComponent<Lander2DIdentifier>()->RequireComponent<Rigidbody2D>()).CaptureAll();
    Drive("until text NICE WORK!");
    Do(player_.backKey);
    Choose("QUIT", "lander2d_gamemenu");
    Do(player_.backKey);
    Await("mainmenu3");
  }

  void TurnUpTheEffects() {
    Open("OPTIONS", "options");
    const int before = SETTINGS::SFXValue();
    if (configure::TV()) {
      Do(player_.choose);
    } else {
      Do("press SFX");
      ReadTheCreditsAndStatistics(1);
    }
    effects_ = SETTINGS::SFXValue();
    EXPECT_EQ(effects_, before + 1);
    GoBackTo("mainmenu3");
  }

  void ReadTheCreditsAndStatistics(int combatPlays) {
    Do("press CREDITS");
    const Vec2 hiddenButton = MR::SR(0.7f, 0.475f, 0.3f, 0.05f).Center();
    Do(fmt::format("click {} {}", hiddenButton.x, hiddenButton.y));
    Drive(fmt::format("until text Combat Mode plays: {}", combatPlays));
    GoBackTo("credits");
    GoBackTo("options");
  }

  void QuitAtTheSecondAsking() {
    for (const char* scene : {mainmenu::s_QuitApp(), "mainmenu3", mainmenu::s_QuitApp()}) {
      Do(player_.backKey);
      Await(scene);
    }
    Do(player_.choose, "Yes");
    RunUntil(Application::QuitRequested, "the end");
  }

  /// A later launch, in a process of its own after a first one that only began the tutorial, by way of the story.
  void LaunchAfterTheTutorialWasBegun() {
    Quit();
    const ProgramRun first =
        RunDriver(fmt::format("{} --profile {}", player_.options, Profile().string()), "until scene cmlevel_ftue1\n");
    ASSERT_EQ(first.exitCode, 0) << first.log;
    Launch(fmt::format("--scene zeroscene {}", player_.options));
    Await("skyhook_introduction");
    Do(player_.choose, "STATUS");
    Do(player_.choose, "STATUS");
    Await("mainmenu3");
  }

  /// From the main menu's first entry through the options, credits and statistics, back, and out of the game.
  void VisitTheMenusAndQuit() {
    for (const char* entry : {"EMPLOYEE RESCUE", "COMBAT"}) Do(player_.moveOn, entry);
    Open("OPTIONS", "options");
    // A television's options have no way to the credits.
    if (!configure::TV()) ReadTheCreditsAndStatistics(0);
    GoBackTo("mainmenu3");
    QuitAtTheSecondAsking();
  }

  /// A new process tells the story, goes on to the mode played last, and is taken from there to Critical Mass.
  void LaunchAgain() {
    // The grid's selection has stayed on the options, whereas the list starts over.
    const bool touch = configure::hasTouch();
    const std::string script = "until text STATUS REPORT\n" + Script(player_.choose, "STATUS") +
                               Script(player_.choose, "STATUS") + "until scene combat_chooselevel\n" +
                               Script(player_.goBack) + "until scene mainmenu3\n" +
                               (touch ? "until text LANDER2D\n" + Script(player_.moveOn, "CRITICAL MASS") : "") +
                               Script(player_.choose, "CRITICAL MASS") + fmt::format("until text Total: {}\n", stars_) +
                               "pref emprescue2-99\ncell Combat/UnlockedLevel\npref SFXValue\n";
    Quit();
    const ProgramRun run = RunDriver(fmt::format("{} --profile {}", player_.options, Profile().string()), script);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(std::vector(run.answers.end() - 3, run.answers.end()),
                testing::ElementsAre(std::to_string(rescueScore_), "\"1\"", std::to_string(effects_)));
  }

 private:
  static bool Shows(std::string_view text) { return DrawList::FindText(text).has_value(); }

  void Do(const std::string& move, std::string_view caption = "") {
    for (const std::string& command : Split(Script(move, caption), '\n')) {
      if (!command.empty()) Drive(command);
    }
  }

  void Await(const std::string& scene) {
    RunUntil([&] { return Scenes::IsOpen(scene); }, scene);
    RunFrames(2);
  }

  void Choose(std::string_view caption, const std::string& scene) {
    Do(player_.choose, caption);
    Await(scene);
  }

  /// Opens the main menu's next entry.
  void Open(std::string_view caption, const std::string& scene) {
    Do(player_.moveOn, caption);
    Choose(caption, scene);
  }

  void GoBackTo(const std::string& scene) {
    Do(player_.goBack);
    Await(scene);
  }

  const Player& player_ = GetParam();
  int stars_ = 0;
  int rescueScore_ = 0;
  int effects_ = 0;
};

TEST_P(Journey, WinsEveryModeQuitsAndFindsItsProgressAgain) {
  ASSERT_NO_FATAL_FAILURE(WinTheTutorial());
  ASSERT_NO_FATAL_FAILURE(WinCriticalMass());
  WinEmployeeRescue();
  WinCombat();
  if (configure::hasTouch()) WinLander2D();
  TurnUpTheEffects();
  QuitAtTheSecondAsking();
  LaunchAgain();
}

TEST_P(Journey, ALaterLaunchOpensTheMenusComesBackAndQuits) {
  ASSERT_NO_FATAL_FAILURE(LaunchAfterTheTutorialWasBegun());
  VisitTheMenusAndQuit();
  EXPECT_EQ(CBM::Statistics::AppLaunchCounter().iValue(), 2);
}

INSTANTIATE_TEST_SUITE_P(, Journey, testing::ValuesIn(kPlayers), [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace skyhook
