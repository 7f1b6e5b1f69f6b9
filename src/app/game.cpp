#include "app/game.h"

#include <fmt/core.h>

#include "criticalmass/register_critical_mass.h"
#include "cubby/register_cubby.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "framework/register_framework.h"
#include "frontend/online/online_settings.h"
#include "frontend/register_frontend.h"
#include "rescue/register_rescue.h"

namespace skyhook {
namespace {

void RegisterGame() {
  RegisterCubby();
  RegisterFramework();
  RegisterFrontend();
  RegisterRescue();
  RegisterCriticalMass();
}

void OverrideFlavour(const std::string& flavour) {
  auto resource = std::make_shared<TextAsset>();
  resource->text = flavour;
  Resources::Provide("nuboconfig", resource);
}

void OpenFirstScene(const std::string& name) {
  if (!Scenes::Exists(name)) throw std::runtime_error(fmt::format("there is no scene \"{}\"", name));
  Scenes::Load(name);
}

}  // namespace

Game::Game(const GameOptions& options) : Engine(options.engine) {
  RegisterGame();
  if (!options.flavour.empty()) OverrideFlavour(options.flavour);
  if (!options.server.empty()) OnlineSettings::UseServer(options.server);
  StartFramework();
  if (!options.scene.empty()) OpenFirstScene(options.scene);
}

}  // namespace skyhook
