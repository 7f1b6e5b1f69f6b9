#pragma once

#include "engine/scene/component.h"
#include "framework/timers/scene_object_collection.h"

namespace skyhook {

/// Lays out a row of targets between a start pad and a goal pad, on whatever ground its scene has.
class combatscene_bombing_range_1 : public Component {
 public:
  static void Describe(Fields<combatscene_bombing_range_1>& fields);

  Asset<SceneObjectCollection> GOC_Targets;

  // A target stands in for a pad that is not set.
  Ref<SceneObject> PlayerStart;
  Ref<SceneObject> PlayerGoal;

 private:
  void OnStart() override;

  /// Places the next target when there is no `pad`.
  SceneObject& Place(const Ref<SceneObject>& pad, Vec3 position) const;
};

/// Gives a level the rescue mode's daylight.
class combatscene_skyhook_lighting : public Component {
 private:
  void OnStart() override;
};

}  // namespace skyhook
