#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace skyhook {

/// The open scenes. A scene is a file under data/Scenes/ and goes by its bare name. Loads and unloads are carried out
/// at the start of the next frame, in the order asked; one that fails is logged and leaves the open scenes alone.
namespace Scenes {

/// Replaces every open scene, and drops the loads asked for before.
void Load(std::string_view name);
void LoadAdditive(std::string_view name);

/// How many times the open scenes have been replaced so far.
int Replacements();

/// Closes the oldest open scene of that name, if there is one.
void Unload(std::string_view name);

bool Exists(std::string_view name);
bool IsOpen(std::string_view name);
std::vector<std::string> OpenNames();

/// The active scene is the one that objects made in code go to.
std::string ActiveName();

/// Does nothing unless the scene is open.
void SetActive(std::string_view name);

/// Takes the object out of its scene and keeps it for the rest of the run.
void KeepAcrossLoads(SceneObject& object);

/// Every object: scene by scene in the order opened and depth first, then the kept ones.
std::vector<SceneObject*> AllObjects(Search search = Search::ActiveOnly);

// For the engine's frame.
SceneObject& ActiveRoot();
void CarryOutRequests();
void CloseAll();

}  // namespace Scenes

/// The first active object of that name, or null.
SceneObject* FindObject(std::string_view name);

/// The first `T` on an active object, or null.
template <class T>
T* FindComponent() {
  return SceneObject::FirstComponentOf<T>(Scenes::AllObjects());
}

template <class T>
std::vector<T*> FindComponents() {
  return SceneObject::ComponentsOf<T>(Scenes::AllObjects());
}

}  // namespace skyhook
