#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "framework/timers/scene_object_collection.h"

namespace skyhook {

/// Stitches a level together from a start chunk, three middle chunks and a goal chunk, and then hides the hierarchy
/// that it is part of. A chunk's descendant named "LEFT" is put on the one named "RIGHT" of the chunk before.
class CWMaker1 : public Component {
 public:
  static void Describe(Fields<CWMaker1>& fields);

  /// An active copy of the collection's next chunk. An empty collection is logged and gives null.
  static SceneObject* MakeRandomly(SceneObjectCollection& chunks, SceneObject& parent);

  /// The first of `parent` and its descendants, active or not, that has exactly this name.
  static SceneObject* FindChild(SceneObject& parent, std::string_view name);

  // The children of each are the chunks to choose from.
  Ref<SceneObject> StartsRoot;
  Ref<SceneObject> MiddlesRoot;
  Ref<SceneObject> GoalsRoot;

 private:
  void OnCreate() override;
  void OnStart() override;

  Asset<SceneObjectCollection> starts_;
  Asset<SceneObjectCollection> middles_;
  Asset<SceneObjectCollection> goals_;
};

}  // namespace skyhook
