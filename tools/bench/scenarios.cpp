/*
 * Defines the scenes that the benchmark measures, each as a function that enters the scene and one
 * that plays it for about ten seconds. They steer the game with driver commands and set its static
 * state directly where that is shorter than playing. Entering sets the choices first, then loads
 * and waits until play can begin. Playing checks that the scene still holds what it should, and
 * throws if not, so that no figures come from a scene that has been left.
 */
#include "bench/scenarios.h"

#include <algorithm>

#include "combat/state/combat.h"
#include "criticalmass/pieces/bounce_particle_maker.h"
#include "criticalmass/rocket/cm_player_controller.h"
#include "criticalmass/worlds/cm_globals.h"
#include "cubby/cbm.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "framework/settings/settings.h"
#include "frontend/menus/mainmenu3.h"
#include "lander2d/level/lander2d_simple_base.h"
#include "lander2d/utilities/lander2d_identifier.h"
#include "rescue/damage/damage_taker.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

constexpr int kSecond = 60;  // frames

/// A scenario that has slipped out of the state it names would give figures for something else.
void Require(bool holds, std::string_view state) {
  if (!holds) throw std::runtime_error(fmt::format("the scenario needs {}", state));
}

/// Long enough for all that a scene loads and builds in its first moments.
void Settle(Driver& game) { game.RunFrames(kSecond / 2); }

/// Holds a key for a share of every half second.
void Pulse(Driver& game, const std::string& key, float share, int seconds, void (*eachPulse)() = nullptr) {
  // Rounded down to whole frames: a share of 0.45 gives 13 frames down and 17 up, so a pulse still
  // lasts 30.
  const int held = static_cast<int>(share * kSecond / 2);
  for (int pulse = 0; pulse < 2 * seconds; ++pulse) {
    // Called before the key goes down, so each pulse starts from the state that the callback sets.
    if (eachPulse) eachPulse();
    game.Execute("down " + key);
    game.RunFrames(held);
    game.Execute("up " + key);
    game.RunFrames(kSecond / 2 - held);
  }
}

void EnterMenu(Driver& game) {
  game.Execute("load mainmenu3");
  Settle(game);
}

void PlayMenu(Driver& game) {
  Pulse(game, "DownArrow", 0.5f, 10);
  Require(FindComponent<mainmenu3>(), "the main menu");
}

void EnterValley(Driver& game) {
  // The engines and the difficulty are set before the load, so that the scene starts with them.
  SETTINGS::Select2Engine();
  SETTINGS::SetSkyhookDifficulty(SkyhookDifficultyType::INSANE);
  game.Execute("load skyhook_playing");
  Settle(game);
}

void PlayValley(Driver& game) {
  Pulse(game, "UpArrow", 0.3f, 6);
  // Checked before the explosion, since a ship lost during the flight would leave the next four
  // seconds without the blast they are meant to time.
  Require(bool(STATE::goPlayer), "a ship to blow up");
  STATE::YouExplode("cod:benchmark");
  game.RunFrames(4 * kSecond);
  Require(bool(STATE::goLevel), "the valley");
}

void EnterBitmapLevel(Driver& game) {
  const auto levels = CMLevelChoice::LevelsOfWorld(0);
  // The level must be in world 0, as the result of the search is used without a look at the end of
  // the list.
  CMGlobals::LevelChoice = *std::ranges::find(levels, "Series 10-10", &CMLevelChoice::humanName);
  game.Execute("load criticalmass_playing");
  game.RunUntil(CMGlobals::IsEntireGameReadyToPlay, "the level");
  Settle(game);
}

void BounceAtRocket() {
  // A missing rocket is passed over here; the check at the end of the play reports it.
  if (const auto* rocket = FindComponent<CMPlayerController>())
    BounceParticleMaker::BounceImpactAt(rocket->Object().Position());
}

void PlayBitmapLevel(Driver& game) {
  game.RunFrames(3 * kSecond);  // of the tour, which shows the most
  game.Execute("tap Return");
  // Seven seconds of pulses after three of the tour, with a bounce effect at the rocket every half
  // second.
  Pulse(game, "UpArrow", 0.2f, 7, BounceAtRocket);
  Require(FindComponent<CMPlayerController>(), "the rocket");
}

void EnterCombat(Driver& game) {
  constexpr int kHeadOffice = 5;
  CBM::Combat::UnlockedLevel().SetiValue(kHeadOffice);
  COMBAT::SetCombatLevelCursor(kHeadOffice);
  SETTINGS::SetSkyhookDifficulty(SkyhookDifficultyType::EXPERT);
  COMBAT::StartPlayingCurrentLevel();
  game.Execute("until scene combat_playing");
  // The scene can be active before its ship exists, so both are waited for in turn.
  game.RunUntil([] { return bool(STATE::goPlayer); }, "the ship");
  Settle(game);
}

/// Between the head office's two guns, where the most is in sight.
void HoldShipAtHeadOffice() {
  constexpr Vec3 kPlace(290, 18, 0);
  Require(bool(STATE::goPlayer), "the ship");
  STATE::goPlayer->SetPosition(kPlace);
  // Without this the speed gained in one pulse would carry into the next and take the ship away
  // from its place.
  for (Rigidbody* body : STATE::goPlayer->GetComponentsInChildren<Rigidbody>()) body->SetVelocity(kZero);
}

void PlayCombat(Driver& game) {
  // Otherwise the guns would end the scenario early.
  for (DamageTaker* hull : FindComponents<DamageTaker>()) Destroy(*hull);
  // Each round is a second of thrust and a second of LeftControl, so five make the ten seconds.
  for (int round = 0; round < 5; ++round) {
    Pulse(game, "UpArrow", 0.5f, 1, HoldShipAtHeadOffice);
    game.Execute("tap Space");
    Pulse(game, "LeftControl", 0.2f, 1, HoldShipAtHeadOffice);
  }
}

void EnterThirdWave(Driver& game) {
  // Waits for the text to be drawn before pressing it, as a button of the next screen is not there
  // at once.
  const auto press = [&](const std::string& text) {
    game.Execute("until text " + text);
    game.Execute("press " + text);
  };
  game.Execute("load lander2d_gamemenu");
  press("CAPTURE THE BASES");
  // The first wave needs only GO!. Each later one is reached by signalling that the wave before it
  // is completed, so the third is entered without playing the first two.
  for (int wave = 1; wave <= 3; ++wave) {
    if (wave > 1) {
      CBM::Lander2D::SignalLevelCompleted().Poke();
      press("NEXT");
    }
    press("GO!");
    game.RunUntil(FindComponent<Lander2DIdentifier>, "the lander");
    Settle(game);
  }
}

void PlayWave(Driver& game) {
  Pulse(game, "UpArrow", 0.45f, 10);
  // Tells the third wave from a state with fewer bases, which would be lighter to simulate.
  Require(FindComponents<Lander2DSimpleBase>().size() >= 6, "six bases");
  Require(FindComponent<Lander2DIdentifier>(), "the lander");
}

// The report follows this order, and so does the soak, where each scene is entered from the one
// before it. The soak runs them all in one game, so it uses its own flavour instead of those given
// here.
constexpr Scenario kScenarios[] = {
    {"menu", "pc", EnterMenu, PlayMenu},
    {"rescue", "pc", EnterValley, PlayValley},
    {"criticalmass", "pc", EnterBitmapLevel, PlayBitmapLevel},
    {"combat", "pc", EnterCombat, PlayCombat},
    {"lander2d", "touch", EnterThirdWave, PlayWave},
};

}  // namespace

std::span<const Scenario> Scenarios() { return kScenarios; }

}  // namespace skyhook
