/*
 * Drives the test-only scenes with text commands, as a player would, then checks the active scene,
 * the texts drawn and the static game state that results. Each test loads its own scene and runs
 * frames before it looks, as the effects show only once frames have run. The high score tests also
 * launch the game against a server of their own, so what they read back is what they reported.
 */
#include "criticalmass/levels/cm_level_choice.h"
#include "criticalmass/progress/cm_level_score.h"
#include "engine/gui/draw_list.h"
#include "engine/platform/browser.h"
#include "engine/scene/scenes.h"
#include "framework/json/json.h"
#include "rescue/perils/qelm1.h"
#include "rescue/state/flight_state.h"
#include "support/game_test.h"
#include "support/running_server.h"
#include "testscenes/modes/ztestonly_cmprogresstracker.h"
#include "testscenes/scores/test_global_high_score_table.h"

namespace skyhook {
namespace {

using testing::HasSubstr;

using ModeScenesTest = GameTest;

TEST_F(ModeScenesTest, ATapCompletesTheSimulatedMissionButTheWayBackDoesNot) {
  const std::pair<const char*, bool> taps[]{{"tap Return", true}, {"click 40 680", true}, {"click 40 40", false}};
  for (const auto& [tap, completes] : taps) {
    SCOPED_TRACE(tap);
    Drive("load ztestonly_missioncompleted");
    RunFrames(10);
    EXPECT_TRUE(DrawList::FindText("simulated mission!"));
    Drive(tap);
    RunFrames(2);
    EXPECT_EQ(Scenes::ActiveName(), completes ? "skyhook_missioncomplete" : "mainmenu3");
    // The score must be positive exactly when the mission was completed. The completing taps come
    // first, so the last round also shows that their score does not linger.
    EXPECT_EQ(STATE::ScoreFinal > 0, completes);
    if (!completes) continue;

    EXPECT_NEAR(STATE::MissionElapsedTimeFinal, 85, 15);
    EXPECT_EQ(STATE::ImpactCounter, 3);
    EXPECT_EQ(Drive("until text Line 3 description."), "true");
    EXPECT_EQ(Drive("until text I will tell you about!"), "true");
  }
}

TEST_F(ModeScenesTest, TheProgressDumpHasEveryLevelInEveryWorldAndCanBeReadToItsEnd) {
  Drive("load ztestonly_cmprogresstracker");
  const std::string json = FindComponent<ztestonly_cmprogresstracker>()->output->text;
  const auto scores = JSON::DeserializeFromJson<std::map<std::string, CMLevelScore>>(json);
  ASSERT_TRUE(scores);
  // Keys of the map are unique, so two entries under one name would make this count fall short.
  EXPECT_EQ(scores->size(), 5 * CMLevelChoice::LevelCount());
  // The map sorts its keys: the first must be in sight at once, and the last only after the click
  // further down.
  EXPECT_TRUE(DrawList::FindText(scores->begin()->first));

  EXPECT_FALSE(DrawList::FindText(scores->rbegin()->first));
  Drive("click 950 665");
  RunFrames();
  EXPECT_TRUE(DrawList::FindText(scores->rbegin()->first));
}

TEST_F(ModeScenesTest, TheLevelEditingSceneClearsItselfAndOpensCombat) {
  Scenes::Load("ztestonly_combat_mode_level_editing");
  RunFrames();
  EXPECT_FALSE(FindObject("Ground"));
  RunFrames();
  EXPECT_THAT(Scenes::ActiveName(), testing::StartsWith("combat_"));
}

TEST_F(ModeScenesTest, TheReloadingSceneStartsOverEveryQuarterOfASecond) {
  Drive("load ztestonly_ReloadSceneAfterHalfASecond");
  for (int round = 0; round < 2; ++round) {
    // The reference turns false when the reload destroys this chair, so each round has to find the
    // new one. The limit of 60 frames ends the loop if no reload comes.
    const Ref<SceneObject> chair = FindObject("Chair");
    int frames = 0;
    for (; chair && frames < 60; ++frames) RunFrames();
    // A quarter of a second is 15 frames at 60 a second, and 15 to 17 are accepted.
    EXPECT_NEAR(frames, 16, 1);
  }
}

TEST_F(ModeScenesTest, TheSignIsSetOff) {
  Drive("load ztestonly_qelm1");
  const qelm1& sign = *FindComponent<qelm1>();
  EXPECT_THAT(sign.Object().Position(), IsNear({0, 0, 5}));
  EXPECT_FALSE(sign.tripped);
  RunSeconds(3);
  EXPECT_TRUE(sign.tripped);
}

class HighScoreSceneTest : public GameTest {
 protected:
  // The members are built before this body runs, so the server already has its address when the
  // game is launched with it.
  HighScoreSceneTest() {
    // Keeps requests to the local server from going through a proxy that the environment may name.
    setenv("no_proxy", "127.0.0.1", 1);
    Launch("--scene TestGlobalHighScoreTable --server " + server_.Url());
    RunFrames();
  }

  void Await(const std::string& text) {
    RunUntil([&] { return DrawList::FindText(text).has_value(); }, text);
  }

  // Declared before the server, so that the folder exists when the server starts and is removed
  // only after the server is gone.
  TemporaryFolder serverData_;
  RunningServer server_{serverData_.Path()};
};

TEST_F(HighScoreSceneTest, ReportsToTheServerAndReadsBack) {
  const auto& scene = *FindComponent<TestGlobalHighScoreTable>();
  EXPECT_EQ(scene.TextScoreAutomatic->text, "Querying Global High Score...");
  Await("No global high score yet!");
  Drive("press FETCH");
  Await("Global High Score:0");
  EXPECT_EQ(scene.TextScoreOnDemand->text, "Global High Score:0");

  Drive("press REPORT");
  Await("Reported:");
  // Keeps what follows the label: "Reported:123" would leave "123", to be looked for in both texts
  // below.
  const std::string score = scene.TextReportedScore->text.substr(std::string_view("Reported:").size());
  // The line break tells this text from "Global High Score:0", which the earlier fetch left on the
  // screen.
  Await("Global High Score:\n");
  EXPECT_THAT(scene.TextScoreAutomatic->text, HasSubstr("/Score:" + score + "/"));
  Drive("press FETCH");
  Await("Global High Score:" + score + "\nGlobal High Time:");
  EXPECT_THAT(scene.TextScoreOnDemand->text, testing::EndsWith("\nGlobal High Extra:This is extra information!"));

  std::string opened;
  // The launcher writes to a local variable, so it is taken out again before that variable goes.
  Browser::SetLauncher([&](const std::string& url) { opened = url; });
  Drive("press OPEN");
  RunFrames();
  Browser::SetLauncher(nullptr);
  EXPECT_EQ(opened, server_.Url() + "/getallum?r=1&k=1");
}

}  // namespace

}  // namespace skyhook
