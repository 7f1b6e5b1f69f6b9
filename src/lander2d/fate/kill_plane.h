#pragma once

#include "engine/physics2d/rigidbody2d.h"
#include "lander2d/utilities/placed_name.h"

namespace skyhook {

/// Publishes its own height, at the start, as the one below which a lander is put back.
class Lander2DSetYKillPlane : public Component {
 private:
  void OnPlaced() override { NameIfUnnamed(Object(), "Lander2DSetYKillPlane"); }
  void OnStart() override;
  void OnDrawEditor() override;
};

/// Puts the body on its object back where it started when it falls below the kill plane, and holds it there for a
/// moment. That is no death.
class Lander2DYKillWatcher : public Component {
 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<Rigidbody2D> body_;
  Vec2 startPosition_{0};
  float startRotation_ = 0;
  float waitTimerToSitStill_ = 0;
};

}  // namespace skyhook
