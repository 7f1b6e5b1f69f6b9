/*
 * Checks how the product adapts to its surroundings: the flavour read from a text resource or the
 * command line, the unlock switch, the calendar, dice assets and the shadow setting of lights.
 * Tests put their data in place first and then launch or load, because the flavour cases expect a
 * new resource to count from the next launch. Results are read through static accessors, so a test
 * that changes the flavour launches again before each new check.
 */
#include <set>

#include "engine/graphics/light.h"
#include "engine/input/input.h"
#include "engine/input/input_events.h"
#include "framework/product/configure.h"
#include "framework/product/dice_configuration.h"
#include "framework/product/performance_configuration.h"
#include "framework/product/product_configuration.h"
#include "framework/product/seasonal.h"
#include "framework/settings/statistics.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using ProductTest = GameTest;

TEST_F(ProductTest, TheFlavourGoesByHowItsResourceBegins) {
  EXPECT_TRUE(configure::PC()) << "as shipped";
  // Matching goes by a case-sensitive prefix: trailing text or a newline does no harm, while
  // capitals, a leading space, a cut-off word or an empty resource fall back to Touch.
  const std::pair<const char*, Flavour> cases[] = {
      {"tv box", Flavour::TV}, {"pc\n", Flavour::PC}, {"webgl", Flavour::WebGL}, {"TV", Flavour::Touch},
      {"t", Flavour::Touch},   {"", Flavour::Touch},  {" pc", Flavour::Touch},
  };
  for (const auto& [text, flavour] : cases) {
    AddData("nuboconfig.txt", text);
    Launch();
    EXPECT_EQ(configure::ReadFlavour(), flavour) << text;
    EXPECT_EQ(configure::hasTouch(), flavour == Flavour::Touch) << text;
    EXPECT_EQ(configure::hasKB(), flavour == Flavour::PC || flavour == Flavour::WebGL) << text;
  }
  // The table gives a keyboard to PC and WebGL alone, so it is the editor flag that adds one to
  // the TV flavour here.
  Launch("--flavour tv --editor");
  EXPECT_TRUE(configure::CTRLR() && configure::hasKB() && configure::Monitor());
}

TEST_F(ProductTest, TheMouseIsAFingerOnTheTouchFlavourAlone) {
  // Posts a press at a fixed point and tells whether it became a touch. The inner check demands
  // exactly one of the two outcomes, a held mouse or a touch. The button is not released, so each
  // use follows a fresh launch.
  const auto clickMakesATouch = [&] {
    Input::Post(Input::MouseMoved{{100, 100}});
    Input::Post(Input::MouseButtonChanged{true});
    RunFrames();
    EXPECT_NE(Input::MouseHeld(), !Input::Touches().empty());
    return !Input::Touches().empty();
  };
  Launch("--flavour touch");
  EXPECT_TRUE(clickMakesATouch());
  Launch();
  EXPECT_FALSE(clickMakesATouch());
  // The text begins with no known flavour, so this reaches Touch through the fallback instead of
  // the flag.
  AddData("nuboconfig.txt", "phone");
  Launch();
  EXPECT_TRUE(clickMakesATouch());
}

TEST_F(ProductTest, Lander2DNeedsTouchAndEitherEveryOtherModeOrTheSwitch) {
  Launch("--flavour touch");
  Statistics::IncCriticalMassTotalPlayCount();
  Statistics::IncCombatModeTotalPlayCount();
  // Two of the three other modes have been played, which is not enough; the Skyhook play further
  // down completes the set after the switch is off again.
  EXPECT_FALSE(ProductConfiguration::Lander2DUnlocked());
  ProductConfiguration::SetEnableEverything(true);
  EXPECT_TRUE(ProductConfiguration::Lander2DUnlocked());
  ProductConfiguration::SetEnableEverything(false);
  Statistics::IncSkyhookPlayCount(1, SkyhookDifficultyType::CASUAL, 1);
  EXPECT_TRUE(ProductConfiguration::Lander2DUnlocked());

  Launch("--flavour web");
  ProductConfiguration::SetEnableEverything(true);
  // The switch replaces the play counts but not the need for touch.
  EXPECT_FALSE(ProductConfiguration::Lander2DUnlocked());
}

TEST_F(ProductTest, EveryWriteOfTheSwitchIsAnnouncedBeforehand) {
  std::vector<bool> seen;
  // The listener reads the switch while the announcement runs, so it sees the old value: false
  // before the first write and true before the second, which is announced although it changes
  // nothing.
  ProductConfiguration::onEnableEverythingWrite.Connect(
      SceneObject::Create("Listener"), [&] { seen.push_back(ProductConfiguration::EnableEverything()); });
  ProductConfiguration::SetEnableEverything(true);
  ProductConfiguration::SetEnableEverything(true);
  EXPECT_THAT(seen, testing::ElementsAre(false, true));
  EXPECT_EQ(Drive("pref EnableEverything20181021"), "1");
}

TEST_F(ProductTest, SeasonsIncludeTheirFirstAndLastDays) {
  struct Day {
    int month, day;
    bool halloween, harvest, christmas;
  };
  // Rows come in neighbouring days around a limit, such as 9/30 and 10/1, so a limit shifted by
  // one day fails. On 10/25 two seasons overlap, and on 11/26 none applies.
  const Day days[] = {{9, 30, false, false, false},  {10, 1, true, false, false},  {10, 24, true, false, false},
                      {10, 25, true, true, false},   {11, 1, false, true, false},  {11, 25, false, true, false},
                      {11, 26, false, false, false}, {12, 9, false, false, false}, {12, 10, false, false, true},
                      {12, 26, false, false, true},  {12, 27, false, false, false}};
  for (const Day& day : days) {
    Clock::Reset(DateTime{2026, day.month, day.day, 12});
    EXPECT_EQ(std::tuple(SEASONAL::IsHalloween(), SEASONAL::IsFallHarvest(), SEASONAL::IsChristmas()),
              std::tuple(day.halloween, day.harvest, day.christmas))
        << day.month << "-" << day.day;
  }
}

TEST_F(ProductTest, DiceReachBothEndsOfTheirRange) {
  AddData("dice.asset.yaml", "{type: DiceConfiguration, DiceSize: 3, PlusMinus: -1}");
  const auto dice = Resources::Load<DiceConfiguration>("dice");
  std::set<int> rolls;
  // The set drops repeats, so the comparison fails both when a value from 1 to 5 never comes up
  // and when one outside that range does.
  for (int i = 0; i < 300; ++i) rolls.insert(dice->GetRoll());
  EXPECT_THAT(rolls, testing::ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(ProductTest, ConnectedLightsCastNoRealShadows) {
  OpenScene("- {name: Sun, components: [{Light: {shadows: Hard}}]}");
  PerformanceControlRealShadows::ConnectToAllLights();
  // Connecting a second time must not add a second component to the same light.
  PerformanceControlRealShadows::ConnectToAllLights();
  RunFrames();
  EXPECT_EQ(FindComponents<PerformanceControlRealShadows>().size(), 1);
  EXPECT_EQ(FindComponent<Light>()->shadows, LightShadows::None);
}

}  // namespace
}  // namespace skyhook
