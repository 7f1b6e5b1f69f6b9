#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Scatters copies of a template over its object's x-y plane, as its children.
class RandomizeObjectsInPlane : public Component {
 public:
  static void Describe(Fields<RandomizeObjectsInPlane>& fields);

  Ref<SceneObject> ObjectsToCreate;
  Vec2 MinAndMaxCount{0, 0};

 private:
  void OnStart() override;
};

}  // namespace skyhook
