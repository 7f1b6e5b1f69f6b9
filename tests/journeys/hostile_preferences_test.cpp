/*
 * Fills the stored preferences with extreme, mistyped or broken values, then launches the game and
 * enters every mode. The parameter of a run picks both the way of spoiling and the flavour.
 * SpoilEveryKey works through the list from EveryKey before the launch, and Visit and Play then
 * move through the menus as a player would, failing if a playing scene is not reached.
 */
#include <cmath>
#include <limits>

#include "cubby/cbm.h"
#include "engine/base/random.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/scenes.h"
#include "framework/settings/choices.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using Limits = std::numeric_limits<int>;

// The fixed names are listed by hand, so a new preference is covered only once it is added here.
// Keys that depend on engines, difficulty or saved cells are built below.
std::vector<std::string> EveryKey() {
  std::vector<std::string> keys = {"ShipType",
                                   "ShipGimbalNumber",
                                   "ShipFixedNumber",
                                   "LevelType",
                                   "LevelNumber",
                                   "EngineCount",
                                   "SkyhookDifficulty",
                                   "AvailableSingleEngineDifficulties4",
                                   "AvailableDoubleEngineDifficulties4",
                                   "EngineThrottleResponsiveness",
                                   "SwapControlsBottomSlider",
                                   "SwapControlsDualButtons",
                                   "PogoBrakeEnabled2",
                                   "EnableCenterButton",
                                   "EnableCameraAnchor",
                                   "SFXValue",
                                   "BGMValue",
                                   "EnableEverything20181021",
                                   "FTUE_Done_20190721",
                                   "AppEventIdentifier2",
                                   "CriticalMassTotalPlayCountKey",
                                   "CombatModeTotalPlayCountKey",
                                   "Lander2DModeTotalPlayCountKey",
                                   "MissionsCompleted",
                                   "MissionsFailed",
                                   "TotalDeaths",
                                   "TotalRescueesRescued",
                                   "CMProgressTrackerData-201900527",
                                   "CMLevelChooserCursor",
                                   "CombatLevelCursor"};
  for (int engines : {1, 2}) {
    // The first and the last place stand for the whole chart of a hundred.
    for (int place : {0, 99}) keys.push_back(fmt::format("emprescue{}-{}", engines, place));
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
      keys.push_back(fmt::format("PlayCount-{}-{}", engines, NameOf(static_cast<SkyhookDifficultyType>(difficulty))));
    }
  }
  // Cells come from the game's own collection, so a new saved cell is included without a change
  // here.
  for (const Cubby& cell : Resources::Load<CubbyCollection>("AllCubbys")->Mappings) {
    if (cell.Save) keys.push_back(cell.PreferenceKey());
  }
  return keys;
}

/// In the form in which that key keeps a number.
void StoreNumber(const std::string& key, int number) {
  // Keys with this prefix hold their numbers as text, so an integer would test the wrong type
  // instead of an extreme value.
  key.starts_with("DataBag_") ? Preferences::SetString(key, std::to_string(number)) : Preferences::SetInt(key, number);
}

// The position in this table is the way's number, and the run's parameter selects it directly. The
// first four store numbers in the key's own form; the last two store a float and malformed text
// whatever the key expects.
void (*const kSpoilers[])(const std::string& key) = {
    [](const std::string& key) { StoreNumber(key, Limits::max()); },
    [](const std::string& key) { StoreNumber(key, Limits::min()); },
    [](const std::string& key) { StoreNumber(key, -1); },
    [](const std::string& key) { StoreNumber(key, 7); },
    [](const std::string& key) { Preferences::SetFloat(key, NAN); },
    [](const std::string& key) { Preferences::SetString(key, "{\"\xFF\": [0x"); },
};
constexpr int kSpoilerCount = std::size(kSpoilers);

/// The first runs spoil all keys in one way each. The others mix the ways, and leave some keys alone.
class HostilePreferencesTest : public GameTest, public testing::WithParamInterface<int> {
 protected:
  void SpoilEveryKey() {
    // Seeding with the parameter makes a failing mixture repeatable.
    RandomGenerator dice(GetParam());
    for (const std::string& key : EveryKey()) {
      // Runs 0 to 5 use their own number for each key. Later runs roll per key, and a roll of 6 or
      // more matches no spoiler, so that key stays unset.
      const int way = GetParam() < kSpoilerCount ? GetParam() : dice.Int(0, kSpoilerCount + 2);
      if (way < kSpoilerCount) kSpoilers[way](key);
    }
  }

  void Visit(const std::string& scene) {
    Drive("load " + scene);
    RunFrames(5);
  }

  /// Accepts whatever the menus offer until the scene is open, and flies a little.
  void Play(const std::string& menu, const std::string& playing) {
    // With half a second after each press this allows about 15 seconds, so a menu that leads
    // nowhere fails with its texts instead of hanging.
    constexpr int kMostPresses = 30;
    Visit(menu);
    for (int presses = 0; !Scenes::IsOpen(playing); ++presses) {
      ASSERT_LT(presses, kMostPresses) << playing << " was not reached from " << Drive("texts");
      Drive("tap Return");
      RunSeconds(0.5f);
    }
    Fly();
  }

  void Fly() {
    Drive("down UpArrow");
    RunSeconds(1);
    Drive("up UpArrow");
  }
};

TEST_P(HostilePreferencesTest, TheGameStartsAndEveryModeCanBeEntered) {
  constexpr const char* kFlavours[] = {"touch", "pc", "tv"};
  // This has to come before the launch, so that the game meets the spoiled values while it starts.
  SpoilEveryKey();
  // The division gives each flavour six runs: 0 to 5 are touch, 6 to 11 pc and 12 to 17 tv. The
  // runs with a single way of spoiling are therefore the touch ones.
  Launch(fmt::format("--flavour {} --scene zeroscene", kFlavours[GetParam() / kSpoilerCount]));
  RunFrames(5);
  for (const char* scene : {"mainmenu3", "options", "statistics", "skyhook_highscores"}) Visit(scene);
  Play("skyhook_mainmenu", "skyhook_playing");
  Play("criticalmass_gamemenu", "criticalmass_playing");
  Play("combat_newgame", "combat_playing");

  // This mode is entered by pressing named texts and waiting for each step, not by repeated Return
  // as in Play.
  Visit("lander2d_gamemenu");
  Drive("press CAPTURE THE BASES");
  Drive("until text GO!");
  Drive("press GO!");
  Drive("until scene Lander2DBasicModePlayer");
  Fly();
}

// The range excludes its end, 18, so the flavour index stays within 0 to 2. The 3 has to match the
// number of flavours in the test.
INSTANTIATE_TEST_SUITE_P(Ways, HostilePreferencesTest, testing::Range(0, 3 * kSpoilerCount));

}  // namespace
}  // namespace skyhook
