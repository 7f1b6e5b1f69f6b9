#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace skyhook {

/// Turns the player's fire commands into bombs, which leave below the ship, and bullets, which leave above it. A shot
/// goes off when its button is let go, and there is no end to them.
class PlayerWeaponLauncher : public Component {
 public:
  static constexpr Vec3 kProjectileGravity{0, -5, 0};
  static constexpr float kProjectileSeconds = 2;

  /// Every shot keeps the velocity that `getVelocity` gives for the ship.
  static PlayerWeaponLauncher& Attach(SceneObject& ship, std::function<Vec3()> getVelocity);

  /// Gives a projectile its lifetime, and has it deal `damage` to what it hits.
  static void CommonWeaponAdditions(SceneObject& projectile, float damage);

  void FireABomb() const;
  void FireABullet() const;

 private:
  void OnFrame() override;

  /// `direction` is in the ship's own frame.
  void Launch(std::string_view projectileTemplate, Vec3 direction, float speed, float damage) const;

  std::function<Vec3()> getVelocity_;
  bool prevFireBomb_ = false;
  bool prevFireBullet_ = false;
};

}  // namespace skyhook
