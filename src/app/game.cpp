#include "app/game.h"

#include <fmt/core.h>

#include "cubby/register_cubby.h"
#include "engine/input/input_events.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"

namespace skyhook {
namespace {

void RegisterGame() { RegisterCubby(); }

void OverrideFlavour(const std::string& flavour) {
  auto resource = std::make_shared<TextAsset>();
  resource->text = flavour;
  Resources::Provide("nuboconfig", resource);
  Input::SetMouseIsFinger(flavour == "touch");
}

void OpenFirstScene(const std::string& name) {
  if (!Scenes::Exists(name)) throw std::runtime_error(fmt::format("there is no scene \"{}\"", name));
  Scenes::Load(name);
}

}  // namespace

Game::Game(const GameOptions& options) : Engine(options.engine) {
  RegisterGame();
  if (!options.flavour.empty()) OverrideFlavour(options.flavour);
  if (!options.scene.empty()) OpenFirstScene(options.scene);
}

}  // namespace skyhook
