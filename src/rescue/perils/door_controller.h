#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Slides the texture of `theDoor` open while the ship is landed.
class DoorController : public Component {
 public:
  /// The share of the remaining way that the door would cover in a second.
  static constexpr float speed = 10;

  static void Describe(Fields<DoorController>& fields) { fields.Add("theDoor", &DoorController::theDoor); }

  Ref<SceneObject> theDoor;

  /// From 0, which is shut, to 1.
  float opened = 0;

 private:
  void OnFrame() override;
};

}  // namespace skyhook
