#pragma once

#include <vector>

#include "cubby/bindings/cubby_binding.h"

namespace skyhook {

/// Signals the lander's death when its object is hit hard enough. It may sit on the lander or on a hazard.
class Lander2DTouchKillsPlayer : public Component {
 public:
  void OnContactBegin2D(const Contact2D& contact) override;
};

/// Answers each death with one of its explosions, where the player's lander is.
class Lander2DPlayerExploder : public CubbyListener {
 public:
  static void Describe(Fields<Lander2DPlayerExploder>& fields);

  std::vector<Ref<SceneObject>> PlayerExplosionTemplates;

 private:
  void OnEnable() override;

  void OnDeath() const;
};

}  // namespace skyhook
