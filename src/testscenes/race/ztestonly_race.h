#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Puts the ship that the settings name on a race course, and starts the scene over after a crash.
class ztestonly_race : public Component {
 public:
  static void Describe(Fields<ztestonly_race>& fields) { fields.Add("course", &ztestonly_race::course); }

  /// The level, with its "Starts".
  Ref<SceneObject> course;

 private:
  void OnStart() override;
  Routine StartOverAfterCrash();
};

}  // namespace skyhook
