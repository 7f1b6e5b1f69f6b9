#include "framework/scenes/scene_helper.h"

#include "engine/scene/scenes.h"
#include "framework/timers/timers.h"

namespace skyhook::SceneHelper {
namespace {

std::function<void()> currentlyDefinedSceneStack;

void SelectOnceLoaded(const std::string& scene) {
  const CallAfterDelay& call = CallAfterDelay::Create(0, [scene] { Scenes::SetActive(scene); });
  // A single load that was asked for in this frame would take the call with it.
  Scenes::KeepAcrossLoads(call.Object());
}

}  // namespace

void GotoScene(std::optional<std::string_view> scene, bool additive, bool select) {
  const std::string name = scene ? std::string(*scene) : Scenes::ActiveName();
  if (additive) {
    Scenes::LoadAdditive(name);
  } else {
    Scenes::Load(name);
  }
  if (select) SelectOnceLoaded(name);
}

void UnloadScene(std::string_view scene) { Scenes::Unload(scene); }

void DefineAndExecuteSceneStack(std::function<void()> loadScenes) {
  currentlyDefinedSceneStack = std::move(loadScenes);
  ReExecuteSceneStack();
}

void ReExecuteSceneStack() {
  // A copy, since a stack may define the next one while it runs.
  if (const std::function<void()> loadScenes = currentlyDefinedSceneStack) loadScenes();
}

}  // namespace skyhook::SceneHelper
