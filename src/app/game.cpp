/*
 * Assembles the game on top of the engine. The constructor registers every mode's components,
 * connects signals between modes, applies the flavour and server overrides, starts the framework
 * and finally loads the first scene. The signals and registrations are global rather than held by
 * the game object, so the wiring has to allow for being run again in the same process.
 */
#include "app/game.h"

#include <fmt/core.h>

#include "combat/register_combat.h"
#include "combat/state/combat.h"
#include "criticalmass/menus/criticalmass_gamemenu.h"
#include "criticalmass/register_critical_mass.h"
#include "criticalmass/worlds/cm_globals.h"
#include "cubby/register_cubby.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "framework/product/product_configuration.h"
#include "framework/register_framework.h"
#include "frontend/online/online_settings.h"
#include "frontend/options/resetall.h"
#include "frontend/register_frontend.h"
#include "frontend/startup/ftue.h"
#include "frontend/startup/zeroscene.h"
#include "lander2d/register_lander2d.h"
#include "rescue/landing/landed_upon_sensor.h"
#include "rescue/register_rescue.h"
#include "testscenes/register_test_scenes.h"

namespace skyhook {
namespace {

void RegisterGame() {
  RegisterCubby();
  RegisterFramework();
  RegisterFrontend();
  RegisterRescue();
  RegisterCriticalMass();
  RegisterLander2D();
  RegisterCombat();
  RegisterTestScenes();
}

/// Drops the listener of the game before, since a process may run one game after another.
void Wire(Signal<>& signal, void (*listener)()) {
  // Assigning a fresh signal clears what was connected before. Connecting alone would leave a
  // second game in the process calling each listener twice.
  signal = {};
  signal.Connect(listener);
}

/// The calls that run against the direction of the includes.
void WireModes() {
  Wire(ftue::onFirstLaunch, criticalmass_gamemenu::InstantStartFTUE);
  Wire(zeroscene::onLaunched, CMGlobals::ReportDebugInfo);
  Wire(resetall::onReset, CMGlobals::ResetAll);
  Wire(ProductConfiguration::onEnableEverythingWrite, CMLevelChoice::NotifyWorldChanged);
  Wire(LandedUponSensor::MissionCompleted, COMBAT::CombatLevelHasBeenCompleted);
}

// Provides an in-memory text asset under the resource name "nuboconfig", so no file has to change.
void OverrideFlavour(const std::string& flavour) {
  auto resource = std::make_shared<TextAsset>();
  resource->text = flavour;
  Resources::Provide("nuboconfig", resource);
}

void OpenFirstScene(const std::string& name) {
  // Checked here so that a mistyped --scene ends in a message with the name in it.
  if (!Scenes::Exists(name)) throw std::runtime_error(fmt::format("there is no scene \"{}\"", name));
  Scenes::Load(name);
}

}  // namespace

// The engine base is built first from its own part of the options. Both overrides come before
// StartFramework so that they are already in place when it runs, and the scene comes last, when
// the component types are registered and the signals connected. An empty scene name loads nothing
// here.
Game::Game(const GameOptions& options) : Engine(options.engine) {
  RegisterGame();
  WireModes();
  if (!options.flavour.empty()) OverrideFlavour(options.flavour);
  if (!options.server.empty()) OnlineSettings::UseServer(options.server);
  StartFramework();
  if (!options.scene.empty()) OpenFirstScene(options.scene);
}

}  // namespace skyhook
