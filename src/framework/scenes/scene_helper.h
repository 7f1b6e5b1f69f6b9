#pragma once

#include <functional>
#include <optional>
#include <string_view>

/// Scene switching for screens that are stacked from several scenes. It leaves the toasts alone.
namespace skyhook::SceneHelper {

/// Loads a scene in place of the open ones, or beside them if `additive`; with no name, the active scene anew.
/// With `select` it becomes the active scene, in a later frame.
void GotoScene(std::optional<std::string_view> scene, bool additive = false, bool select = false);

void UnloadScene(std::string_view scene);

/// Runs `loadScenes` and keeps it for `ReExecuteSceneStack`.
void DefineAndExecuteSceneStack(std::function<void()> loadScenes);

/// Does nothing until a stack has been defined.
void ReExecuteSceneStack();

}  // namespace skyhook::SceneHelper
