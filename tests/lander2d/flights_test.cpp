/*
 * Flies whole waves and practice sessions in the shipped scenes, with settings chosen through the
 * menu as a player would. LanderPilot does the careful flying from one base to another, while
 * HopAndDropAt and AwaitCrash bring about the wrecks on purpose. Body stands for the first lander
 * in the scenes, so a test has to wait for a lander before it flies, and fetch the body again
 * after each respawn.
 */
#include "framework/settings/statistics.h"
#include "lander2d/controls/lander2d_master_control_program.h"
#include "lander2d/controls/proximity_button_set.h"
#include "lander2d/lander2d_test.h"
#include "lander2d/settings/lander2d_settings_tables.h"
#include "support/pilots/lander_pilot.h"

namespace skyhook {
namespace {

/// The shipped scenes, flown by a player's inputs alone.
class FlightsTest : public Lander2DTest {
 protected:
  // A lander must be alive at the call, as the pilot is bound to its body. The function returns
  // with the finished wave still on screen, so the caller can press NEXT or leave for a menu.
  void FlyWave() {
    LanderPilot(*this, Body()).CaptureAll();
    Await("NICE WORK!");
  }

  /// Taps the menu's button for a setting, which shows the current value, until it shows `wanted`.
  template <typename Setting>
  void TapUntil(Setting wanted, Setting (*current)()) {
    OpenMenu();
    for (int taps = 0; current() != wanted; ++taps) {
      // MAXIMUM bounds the taps, so a value that never comes up ends in a failure instead of an
      // endless loop. A failed assertion leaves this helper only, and the calling test runs on.
      ASSERT_LT(taps, static_cast<int>(Setting::MAXIMUM)) << NameOf(wanted);
      Press(NameOf(current()));
    }
  }

  void StartPractice(std::string_view menu = "lander2d_gamemenu") {
    OpenMenu(menu);
    Press("PRACTICE FIELD");
    RunSeconds(0.5f);
  }

  /// Climbs by the keys, coasts to `x`, and keeps the power held down.
  void HopAndDropAt(float x) {
    Drive("down UpArrow");
    RunSeconds(0.8f);
    Drive("up UpArrow");
    // When x is the lander's own position the side is 1, and a lander without much drift meets the
    // condition below from the start, so it drops back close to where it rose.
    const float side = x < Body().Position().x ? -1 : 1;
    const char* key = side < 0 ? "LeftArrow" : "RightArrow";
    Drive(fmt::format("down {}", key));
    // Under linear drag a coasting body still travels its speed divided by the drag. At x = 2 with
    // speed 3 and drag 1.5 it comes to rest near 4, so the key is let go once that resting point
    // is less than 1 short of the target. The side mirrors the comparison for flights to the left.
    RunUntil([&] { return side * (Body().Position().x + Body().Velocity().x / Body().Drag() - x) > -1; });
    Drive(fmt::format("up {}", key));
    RunSeconds(3);
    // The key stays down after the return, and the caller has to release it, by AwaitCrash or by
    // hand.
    Drive("down DownArrow");
  }

  /// Waits for the crash, and lets go of the power.
  void AwaitCrash() {
    RunUntil([] { return Landers().empty(); }, "the crash");
    Drive("up DownArrow");
  }

  // Finds the steered lander by exact comparison with the last position that the master control
  // program reports. No match gives an empty name, which fails a comparison with a lander's name.
  static std::string Flown() {
    const Vec3 position = Lander2DMasterControlProgram::Instance().GetPlayersLastPosition();
    for (const Lander2DIdentifier* lander : Landers()) {
      if (lander->Object().Position() == position) return lander->Object().Name();
    }
    return "";
  }
};

TEST_F(FlightsTest, AWaveIsWonWithTheButtons) {
  TapUntil(Lander2DControlType::BUTTONS, CurrentControlType);
  StartBasicMode();
  FlyWave();
  EXPECT_FALSE(FindComponent<ProximityButtonSet>());
}

TEST_F(FlightsTest, AWaveIsWonUnderEachFeedbackType) {
  using enum Lander2DFeedbackType;
  TapUntil(Lander2DControlType::ANALOG, CurrentControlType);
  // The menu steps from CLOSEDLOOP to OPENLOOP, DIRECT and back to CLOSEDLOOP, so in this order
  // each turn needs one tap when starting from the default.
  for (const Lander2DFeedbackType type : {OPENLOOP, DIRECT, CLOSEDLOOP}) {
    SCOPED_TRACE(NameOf(type));
    TapUntil(type, CurrentFeedbackType);
    StartBasicMode();
    FlyWave();
  }
}

TEST_F(FlightsTest, AWaveIsWonInPortraitWithTheLeastMargin) {
  Drive("size 720 1280");
  // The margins are sorted from largest to smallest, so the last index holds the least: 4 of five
  // entries.
  Cells::Settings::ControlMargin().SetiValue(std::ssize(Lander2DControlMargin::AvailableControlMargins()) - 1);
  StartBasicMode();
  FlyWave();
}

TEST_F(FlightsTest, ThreeWavesInARow) {
  OpenMenu();
  Press("CAPTURE THE BASES");
  for (int wave = 1; wave <= 3; ++wave) {
    Await(fmt::format("CAPTURE {} BASES!", 2 * wave));
    StartWave();
    EXPECT_TRUE(Shows(fmt::format("WAVE {}", wave)));
    EXPECT_EQ(FindComponents<Lander2DSimpleBase>().size(), 2 * wave);
    EXPECT_EQ(Landers().size(), 1);
    FlyWave();
    EXPECT_TRUE(Landers().empty());
    Press("NEXT");
  }
  // The base count grows as 2, 4, 6 and then stays at 6. Neither the score nor the play count has
  // moved after three won waves.
  Await("WAVE 4");
  EXPECT_TRUE(Shows("CAPTURE 6 BASES!"));
  EXPECT_EQ(Cells::GameState::Score().iValue(), 0);
  EXPECT_EQ(Statistics::GetLander2DModeTotalPlayCount(), 0);
}

TEST_F(FlightsTest, AWreckedLanderExplodesAndComesBackAboveTheBaseThatItCaptured) {
  StartBasicMode();
  const std::vector<Lander2DSimpleBase*> bases = FindComponents<Lander2DSimpleBase>();
  LanderPilot(*this, Body()).Capture(*bases[0]);
  // Aiming at its own x makes the lander fall back on the column whose base it has just captured.
  HopAndDropAt(Body().Position().x);
  AwaitCrash();

  const SceneObject* explosion = FindObject("Fireball");
  ASSERT_TRUE(explosion);
  EXPECT_LT(Distance(explosion->Position(), bases[0]->GetPosition()), 3);
  // Shortly before two seconds there must still be no lander, and the engine must be silent
  // meanwhile.
  RunSeconds(1.9f);
  EXPECT_TRUE(Landers().empty());
  EXPECT_EQ(Cells::Audio::EngineVolume().fValue(), 0);

  RunUntil([] { return !Landers().empty(); });
  // The position is checked as soon as the lander exists, before it has fallen noticeably from its
  // place 4 above the column.
  EXPECT_THAT(Body().Object().Position(), IsNear(bases[0]->Object().Parent()->Position() + Vec3(0, 4, 0), 0.05f));
  RunSeconds(2);
  // The first wave has two bases, and the one captured before the wreck still counts, so this
  // capture wins it.
  LanderPilot(*this, Body()).Capture(*bases[1]);
  Await("NICE WORK!");
}

TEST_F(FlightsTest, ALanderThatMissesTheColumnsIsPutBackUnharmed) {
  StartBasicMode();
  const auto deaths = Count(Cells::SignalDeathOfLander());
  const auto stops = Count(Cells::SignalEngineStop());
  // Half the first column's width and another 3.5 to the left of the middle: a column 8 wide gives
  // -7.5, which is past its edge. The engine stop signals the kill plane here, because no death
  // may be counted.
  HopAndDropAt(FindObject("Base 1 of 3")->Child(0).LocalScale().x / -2 - 3.5f);
  RunUntil([&] { return *stops > 0; }, "the kill plane");
  Drive("up DownArrow");
  RunSeconds(2);
  EXPECT_THAT(Body().Object().Position(), IsNear({0, 1, 0}, 0.1f));
  EXPECT_EQ(*deaths, 0);
}

TEST_F(FlightsTest, EachLanderOfThePracticeFieldCanCaptureABase) {
  for (int index = 0; index < 3; ++index) {
    StartPractice();
    for (int i = 0; i < index; ++i) Press("NEXT LANDER");
    // Pressing NEXT LANDER index times selects the lander at that index, so the body given to the
    // pilot is the one that answers the keys.
    LanderPilot(*this, Landers().at(index)->RequireComponent<Rigidbody2D>())
        .Capture(*FindObject("Near base")->GetComponentInChildren<Lander2DSimpleBase>());
  }
}

TEST_F(FlightsTest, TheCrystalsWreckALanderAndThePracticeGoesOnFromTheCheckpoint) {
  StartPractice();
  SceneObject& column = *FindObject("Near base");
  LanderPilot(*this, Body()).Capture(*column.GetComponentInChildren<Lander2DSimpleBase>());

  HopAndDropAt(FindObject("Crystal garden")->Position().x);
  AwaitCrash();

  // AwaitCrash returned with no landers left at all, so the field is ready again when three of
  // them stand there.
  RunUntil([] { return Landers().size() == 3; });
  EXPECT_THAT(Body().Object().Position(), IsNear(column.Position() + Vec3(0, 4, 0), 0.05f));
}

TEST_F(FlightsTest, LandersAreCycledAndPickedAndTheModeIsReloaded) {
  // From this entry the run-time controls come twice, with the field and as a layer.
  StartPractice("Lander2D");
  EXPECT_EQ(Flown(), "Intern");
  // A tap latches the engine, and changing landers must release it, or the next lander would take
  // off by itself.
  Drive("tap UpArrow");
  ASSERT_TRUE(Cells::EngineLatched().bValue());
  Press("NEXT LANDER");
  EXPECT_EQ(Flown(), "Courier");
  EXPECT_FALSE(Cells::EngineLatched().bValue());
  // From Courier, C moves on to Forklift and then around to Intern. Key 3 picks the third
  // directly, and 4, with no fourth lander, leaves the choice as it was.
  for (const auto& [key, lander] :
       {std::pair{"C", "Forklift"}, {"C", "Intern"}, {"3", "Forklift"}, {"4", "Forklift"}}) {
    Drive(fmt::format("tap {}", key));
    EXPECT_EQ(Flown(), lander) << key;
  }

  Press("RELOAD");
  EXPECT_THAT(Scenes::OpenNames(), testing::ElementsAre("Lander2D", "Lander2DConfigure_", "Lander2DChooseLevel_"));
  Press("CAPTURE THE BASES");
  // Pressed ahead of GO!, before StartWave waits for a lander, and it must do no harm to the one
  // that then appears.
  Press("NEXT LANDER");
  StartWave();
  EXPECT_EQ(Flown(), "Intern");
  Drive("tap R");
  EXPECT_EQ(Scenes::ActiveName(), "Lander2D");
}

}  // namespace
}  // namespace skyhook
