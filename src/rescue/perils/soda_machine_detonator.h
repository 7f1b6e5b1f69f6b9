#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Rigs a soda machine: when it catches the ship nearby, it warns, shakes and blows up, and bumps a ship that stayed.
class SodaMachineDetonator : public Component {
 public:
  static SodaMachineDetonator& Attach(SceneObject& machine);

  Ref<SceneObject> ExplosionTemplate;

 private:
  void OnStart() override { Run(Lurk()); }

  Routine Lurk();
  Routine Shake();
  bool NoticesShip() const;
  void Explode();
};

}  // namespace skyhook
